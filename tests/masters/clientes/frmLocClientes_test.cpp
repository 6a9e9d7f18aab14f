// The client and supplier locators as the user drives them: the menu
// openings, the filters, the hand-back of one client among several of one
// name, the card, the delete, the export, and the listing buttons waiting
// for their windows.

#include "tests/masters/clientes_prueba.h"

#include "core/basico/exporta.h"
#include "core/datos/aperturas.h"
#include "masters/clientes/aperturas_clientes.h"
#include "masters/clientes/frmClientes.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/clientes/frmLocProveedores.h"
#include "masters/clientes/frmProvs.h"
#include "masters/clientes/localizador_clientes.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include "tests/common/rejilla_cortes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Boton = localizador::Ventana::Boton;

// What the document window will do with a client chosen in the locator.
struct DocumentoFalsoLocalizador : ReceptorCliente {
    std::vector<clientes::Cliente> recibidos;
    void recibeCliente(const clientes::Cliente& c) override { recibidos.push_back(c); }
};

class Localizadores : public prueba::FicheroClientes {
protected:
    void SetUp() override {
        FicheroClientes::SetUp();
        configura(true, 5);
        aperturas::borraTodo();
        aperturasClientes::registraAperturasClientes();
        const QStringList cols = {"Codigo", "Nombre", "Calle", "Población", "Provincia", "Tfno1", "Fax", "Dni", "CCC"};
        cliente(cols, {"00001", "Ana Pérez", "Mayor 1", "Lugo", "Lugo", "982111222", "600", "33333333P",
                       "00490001050000000001    "});
        cliente(cols, {"00002", "ANA PÉREZ", "Rúa Nova 9", "Monforte", "Lugo", "982333444", QVariant(), "44444444Q",
                       "21000002060000000002ES66"});
        cliente(cols, {"00003", "Luis O'Brien", "Plaza 2", "Ourense", "Ourense", "600", QVariant(), QVariant(), QVariant()});
        proveedor({"Proveedor", "Calle", "Población", "Tfno1", "Cif"}, {"Frío Lugo", "Polígono 4", "Lugo", "600", "B1"});
        proveedor({"Proveedor", "Calle", "Población", "Tfno1", "Cif"}, {"Aguas O'Neil", "Muelle", "Vigo", "986", "B2"});
    }
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        FicheroClientes::TearDown();
    }
    static QStringList columnaRejilla(const Rejilla& r, int c) {
        QStringList t;
        for (int f = 1; f < r.Rows(); ++f)
            t.append(r.TextMatrix(f, c));
        return t;
    }
    static void busca(localizador::Ventana& w, const QString& caja, const QString& texto) {
        for (int i = 0; i < w.descripcion().filtros.size(); ++i)
            w.caja(i)->setEditText(QString());
        w.caja(caja)->setEditText(texto);
        w.buscaUsuario();
    }
};

TEST_F(Localizadores, ClientesDesdeElMenuConSusColumnasYBotones) {
    ASSERT_TRUE(aperturas::abre(aperturasClientes::kLocalizaClientes));
    frmLocClientes& w = ui::ventana<frmLocClientes>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Localización de Clientes"));
    EXPECT_EQ(w.Orden(), QStringLiteral("Nombre"));
    EXPECT_EQ(w.iMision(), 0);
    const Rejilla& r = w.rejilla();
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("Código"));
    EXPECT_EQ(r.TextMatrix(0, 3), QStringLiteral("Dirección"));
    EXPECT_EQ(r.ColWidth(1), 1000);
    EXPECT_EQ(columnaRejilla(r, 1), (QStringList{"00001", "00002", "00003"}));
    EXPECT_EQ(w.caja(QStringLiteral("cmbPoblacion"))->count(), 3);
    // The listing and the labels wait for their windows.
    EXPECT_FALSE(w.boton(Boton::Listado)->isHidden());
    EXPECT_FALSE(w.boton(Boton::Listado)->isEnabled());
    EXPECT_FALSE(w.boton(Boton::Etiquetas)->isHidden());
    EXPECT_FALSE(w.boton(Boton::Etiquetas)->isEnabled());
    EXPECT_TRUE(w.Label2()->isHidden());
    ui::destruyeTodas();

    // Without client codes the code column is hidden; a listing command
    // hides the delete and open-card buttons.
    configura(false, 5);
    ASSERT_TRUE(aperturas::abre(aperturasClientes::kListaClientesProvincia));
    frmLocClientes& l = ui::ventana<frmLocClientes>();
    EXPECT_EQ(l.rejilla().ColWidth(1), 0);
    EXPECT_EQ(l.Orden(), QStringLiteral("Provincia"));
    EXPECT_TRUE(l.boton(Boton::Borrar)->isHidden());
    EXPECT_TRUE(l.boton(Boton::AbrirFicha)->isHidden());
}

TEST_F(Localizadores, FiltrosDeClientes) {
    frmLocClientes& w = frmLocClientes::Entrar(QStringLiteral("Nombre"), 0);
    struct Caso {
        const char* caja;
        const char* texto;
        QStringList codigos;
    };
    const Caso casos[] = {
        {"cmbNombre", "ana pé", {"00001", "00002"}},
        {"cmbNombre", "o'b", {"00003"}},
        {"cmbNombre", "%", {}},  // typed wildcards are literal
        {"txtCalle", "nova", {"00002"}},
        {"cmbPoblacion", "monf", {"00002"}},
        {"txtTelefono", "600", {"00001", "00003"}},  // Fax of one, Tfno1 of the other
        {"txtTelefono", "60", {}},
        {"txtCif", "44444444Q", {"00002"}},
        {"txtCif", "4444", {}},
    };
    for (const Caso& c : casos) {
        busca(w, QString::fromLatin1(c.caja), QString::fromUtf8(c.texto));
        QStringList codigos = columnaRejilla(w.rejilla(), 1);
        codigos.removeAll(QString());
        EXPECT_EQ(codigos, c.codigos) << c.caja << " " << c.texto;
    }
}

TEST_F(Localizadores, ElSegundoDeDosDelMismoNombreLlegaEntero) {
    DocumentoFalsoLocalizador documento;
    clientesLocalizador::Adaptador adaptador(documento);
    frmLocClientes& w = frmLocClientes::Entrar(QStringLiteral("Nombre"), 1, &adaptador);
    w.buscaRepetido(QStringLiteral("Ana Pérez"));
    EXPECT_FALSE(w.Label2()->isHidden());
    ASSERT_EQ(w.rejilla().Rows(), 3);
    EXPECT_TRUE(w.boton(Boton::AbrirFicha)->isHidden());
    EXPECT_FALSE(w.boton(Boton::Elegir)->isHidden());
    w.rejilla().setRow(2);
    w.Selecciona();
    ASSERT_EQ(documento.recibidos.size(), 1u);
    const clientes::Cliente& c = documento.recibidos[0];
    EXPECT_EQ(c.Codigo, QStringLiteral("00002"));
    EXPECT_EQ(c.Calle, QStringLiteral("Rúa Nova 9"));
    EXPECT_EQ(c.Poblacion, QStringLiteral("Monforte"));
    EXPECT_EQ(c.CCC.toString(), QStringLiteral("21000002060000000002ES66"));
}

TEST_F(Localizadores, AbrirLaFichaBorrarYExportar) {
    frmLocClientes& w = frmLocClientes::Entrar(QStringLiteral("Nombre"), 0);
    w.rejilla().setRow(3);
    w.Abre_Ficha();
    ASSERT_NE(frmClientes::abierta(), nullptr);
    EXPECT_EQ(frmClientes::abierta()->codigo(), QStringLiteral("00003"));
    // Unsaved changes in the card: asked, and kept on No.
    frmClientes::abierta()->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Cambiado"));
    w.rejilla().setRow(1);
    entorno::dialogos().responde(false);
    w.Selecciona();
    EXPECT_EQ(frmClientes::abierta()->codigo(), QStringLiteral("00003"));

    w.rejilla().setRow(2);
    entorno::dialogos().responde(true);
    w.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Está seguro de eliminar el cliente ANA PÉREZ ?")));
    EXPECT_EQ(columnaRejilla(w.rejilla(), 1), (QStringList{"00001", "00003"}));
    EXPECT_EQ(columna(QStringLiteral("Clientes"), QStringLiteral("Codigo")), (QStringList{"00001", "00003"}));

    hoja::instalaSonda([] { return QString(); });  // no spreadsheet program
    entorno::dialogos().responde(prueba::ruta(QStringLiteral("clientes.csv")));
    w.Exporta();
    hoja::instalaSonda({});
    EXPECT_TRUE(entorno::dialogos().seMostro(Basico::kAvisoSinExcel));
    QFile f(prueba::ruta(QStringLiteral("clientes.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_TRUE(csv.contains("Luis O'Brien")) << csv.constData();
    EXPECT_TRUE(csv.startsWith(QStringLiteral("\" \",Código,Nombre,Dirección,").toLatin1())) << csv.constData();
}

// An opening shows the buttons of its purpose again while the window lives:
// the card button after a pick or a listing; the delete a listing hid stays
// hidden until the window closes.
TEST_F(Localizadores, CadaAperturaMuestraLosBotonesDeSuUso) {
    frmLocClientes::Listado(QStringLiteral("Nombre"));
    frmLocClientes& w = ui::ventana<frmLocClientes>();
    EXPECT_TRUE(w.boton(Boton::AbrirFicha)->isHidden());
    frmLocClientes::Abre();
    EXPECT_FALSE(w.boton(Boton::AbrirFicha)->isHidden());
    EXPECT_TRUE(w.boton(Boton::Elegir)->isHidden());
    EXPECT_TRUE(w.boton(Boton::Borrar)->isHidden());

    DocumentoFalsoLocalizador documento;
    clientesLocalizador::Adaptador adaptador(documento);
    frmLocClientes::Entrar(QStringLiteral("Nombre"), 1, &adaptador);
    EXPECT_TRUE(w.boton(Boton::AbrirFicha)->isHidden());
    EXPECT_FALSE(w.boton(Boton::Elegir)->isHidden());
    frmLocClientes::Abre();
    EXPECT_FALSE(w.boton(Boton::AbrirFicha)->isHidden());
    EXPECT_TRUE(w.boton(Boton::Elegir)->isHidden());
    ui::destruyeTodas();

    frmLocClientes::Abre();
    EXPECT_FALSE(ui::ventana<frmLocClientes>().boton(Boton::Borrar)->isHidden());
}

// After a delete the list is read again with the search that filled it, not
// with what has been typed in the boxes since.
TEST_F(Localizadores, ElBorradoRepiteLaBusquedaHecha) {
    frmLocClientes& w = frmLocClientes::Entrar(QStringLiteral("Nombre"), 0);
    busca(w, QStringLiteral("cmbNombre"), QStringLiteral("ana"));
    ASSERT_EQ(columnaRejilla(w.rejilla(), 1), (QStringList{"00001", "00002"}));
    w.caja(QStringLiteral("cmbNombre"))->setEditText(QStringLiteral("luis"));
    w.rejilla().setRow(1);
    entorno::dialogos().responde(true);
    w.Borra();
    EXPECT_EQ(columnaRejilla(w.rejilla(), 1), (QStringList{"00002"}));

    // Choosing or opening the card without a data row does nothing, and says nothing.
    w.rejilla().setRow(0);
    const int mensajes = int(entorno::dialogos().llamadas().size());
    w.Selecciona();
    w.Abre_Ficha();
    EXPECT_EQ(int(entorno::dialogos().llamadas().size()), mensajes);
    EXPECT_EQ(frmClientes::abierta(), nullptr);
}

// The listing's header: every filled box but the address, in the boxes' order.
TEST(LocalizadorDeClientes, LaDireccionNoDaLineaDeFiltro) {
    const localizador::Descripcion d = clientesLocalizador::descripcion(true);
    const QList<localizador::LineaFiltro> l =
        localizador::lineasFiltro(d, {"Ana", "Mayor", "Lugo", "", "600", "33333333P"});
    QStringList lineas;
    for (const localizador::LineaFiltro& f : l)
        lineas.append(f.etiqueta + f.valor);
    EXPECT_EQ(lineas, (QStringList{"Nombre: Ana", "Población: Lugo", "Teléfono: 600", "C.I.F./N.I.F.: 33333333P"}));
    EXPECT_TRUE(localizador::lineasFiltro(d, {"", "Mayor"}).isEmpty());
}

TEST_F(Localizadores, Proveedores) {
    ASSERT_TRUE(aperturas::abre(aperturasClientes::kLocalizaProveedores));
    frmLocProveedores& w = ui::ventana<frmLocProveedores>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Localización de Proveedores"));
    EXPECT_EQ(w.Orden(), QStringLiteral("Proveedor"));
    EXPECT_EQ(columnaRejilla(w.rejilla(), 1), (QStringList{"Aguas O'Neil", "Frío Lugo"}));
    EXPECT_EQ(w.caja(QStringLiteral("cmbNombre"))->count(), 2);
    EXPECT_TRUE(w.boton(Boton::Etiquetas)->isHidden()) << "suppliers have no labels";
    EXPECT_FALSE(w.boton(Boton::Listado)->isEnabled());
    busca(w, QStringLiteral("txtTelefono"), QStringLiteral("600"));
    EXPECT_EQ(columnaRejilla(w.rejilla(), 1), QStringList{"Frío Lugo"});
    busca(w, QStringLiteral("txtCif"), QStringLiteral("B2"));
    EXPECT_EQ(columnaRejilla(w.rejilla(), 1), QStringList{"Aguas O'Neil"});
    // F6 does nothing here; the open-card button opens the card in edit mode
    // on the chosen supplier.
    w.rejilla().setRow(1);
    static_cast<localizador::Ventana&>(w).teclaAceptar();
    EXPECT_EQ(frmProvs::abierta(), nullptr);
    w.Abre_Ficha();
    ASSERT_NE(frmProvs::abierta(), nullptr);
    EXPECT_TRUE(frmProvs::abierta()->enEdicion());
    EXPECT_EQ(frmProvs::abierta()->texto(1), QStringLiteral("Aguas O'Neil"));
    // Delete of a name with a quote.
    entorno::dialogos().responde(true);
    w.Borra();
    EXPECT_EQ(columna(QStringLiteral("Proveedores"), QStringLiteral("Proveedor")), QStringList{"Frío Lugo"});
}

// A supplier's long name shows whole while the grid has the room for it:
// the name column takes what the other columns leave.
TEST_F(Localizadores, ElNombreDelProveedorTomaElSitioQueQueda) {
    proveedor({"Proveedor", "Calle", "Población", "Tfno1", "Cif"},
              {"Distribuciones Frigoríficas Lugo", "Polígono 7", "Lugo", "982", "B3"});
    ASSERT_TRUE(aperturas::abre(aperturasClientes::kLocalizaProveedores));
    frmLocProveedores& w = ui::ventana<frmLocProveedores>();
    const Rejilla& r = w.rejilla();
    ASSERT_EQ(r.Rows(), 4);
    EXPECT_EQ(prueba::cortadas(r, {1, 2, 3, 4}), QStringList());
    EXPECT_LE(r.anchoColumnas(), r.anchoUtil());
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("Nombre"));
    EXPECT_GE(r.ColWidth(1), 3000);
}

}  // namespace
