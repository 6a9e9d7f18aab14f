// The technician locator's description: the search by its boxes, sorted by
// name, and the delete through the technician file's own rules.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/aperturas.h"
#include "masters/tecnicos/aperturas_tecnicos.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "masters/tecnicos/frmTecnicos.h"
#include "masters/tecnicos/localizador_tecnicos.h"
#include "masters/tecnicos/perfiles.h"
#include "masters/tecnicos/tecnicos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs the locator description against the test database, then the windows that use it. Rows are
// inserted by plain SQL, the search and the delete go through what the description supplies, and
// results are compared as lists of codes. The window tests open the locator through the registered
// openings and the technician form directly. The logged-in session, the windows and the openings
// are shared state outlasting a test, so each fixture undoes its own before the base TearDown
// runs.
class LocalizadorTecnicos : public prueba::FicheroClientes {
protected:
    void TearDown() override {
        frmVendedores::reiniciaSesion();
        FicheroClientes::TearDown();
    }
    // ASSERT_TRUE needs a void function and leaves only this helper: after a failed insert the
    // test itself goes on.
    static void tecnico(const char* codigo, const char* nombre, const char* calle, const char* tfno, const char* perfil) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Vendedores (Codigo, Nombre, Calle, Tfno1, Perfil) VALUES (?, ?, ?, ?, ?)"),
                              {QString::fromUtf8(codigo), QString::fromUtf8(nombre), QString::fromUtf8(calle),
                               QString::fromUtf8(tfno), QString::fromUtf8(perfil)}));
    }
    // The texts pair with d.columnas by position, and a short list leaves the remaining boxes
    // without a filter. An empty text in the middle only holds the place, so {"", "mayor"}
    // searches the second box alone.
    static QStringList codigos(const QStringList& textos) {
        const localizador::Descripcion d = tecnicosLocalizador::descripcion();
        db::Base v = ventas();
        localizador::Tabla t;
        const db::Resultado r = localizador::busca(v, d, {d.columnas, textos, tecnicosLocalizador::kOrdenNombre}, &t);
        EXPECT_TRUE(r.ok) << r.texto.toStdString();
        QStringList c;
        for (int i = 0; i < t.filas(); ++i)
            c << t.celda(i, 0);
        return c;
    }
};

TEST_F(LocalizadorTecnicos, BuscaPorSusCajasYOrdenaPorNombre) {
    tecnico("002", "Pepe", "Mayor 1", "600111222", "1000000000");
    tecnico("001", "Ana", "Sol 2", "600333444", "0000000100");
    tecnico("003", "Ana", "Mayor 9", "", "1000000000");
    // Pepe was inserted first and still comes last, so the name decides the order.
    EXPECT_EQ(codigos({}), (QStringList{"001", "003", "002"}));
    EXPECT_EQ(codigos({QStringLiteral("an")}), (QStringList{"001", "003"}));
    // Both streets contain "mayor". Ana's 003 precedes Pepe's 002 because the order stays by name
    // even when another box filters.
    EXPECT_EQ(codigos({QString(), QStringLiteral("mayor")}), (QStringList{"003", "002"}));
    EXPECT_EQ(codigos({QString(), QString(), QString(), QString(), QStringLiteral("600111222")}), QStringList{"002"});
    EXPECT_EQ(codigos({QString(), QString(), QString(), QString(), QStringLiteral("600111")}), QStringList{})
        << "the telephone is exact";

    // The delete follows the file's rules: nobody deletes the technician
    // logged in (Ana 001, the first of her name).
    frmVendedores::iniciaSesion(QStringLiteral("Ana"), QStringLiteral("0000000100"));
    const localizador::Descripcion d = tecnicosLocalizador::descripcion();
    const db::Resultado r = d.elimina(QStringLiteral("001"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.texto, tecnicos::textoAviso(tecnicos::Aviso::UsuarioActual));
    // Both rows are named Ana and only 001 is refused, so the rule must tell technicians apart by
    // more than the name.
    EXPECT_TRUE(d.elimina(QStringLiteral("003")).ok) << "the other Ana, by her code";
    // One search confirms both outcomes: 003 is gone and the refused 001 is still there.
    EXPECT_EQ(codigos({QStringLiteral("ana")}), QStringList{"001"});
}

}  // namespace

namespace {

// Also the base of the form tests below. Windows are destroyed before the openings are cleared; a
// locator left alive would turn up in the next test's search through all widgets.
class VentanaTecnicos : public prueba::FicheroClientes {
protected:
    void TearDown() override {
        ui::destruyeTodas();
        aperturas::borraTodo();
        FicheroClientes::TearDown();
    }
};

TEST_F(VentanaTecnicos, ElMenuAbreElLocalizadorConElListadoDesactivado) {
    aperturasTecnicos::registraAperturasTecnicos();
    // The opening is found by its key, so the registration above has to come first.
    ASSERT_TRUE(aperturas::abre(aperturasTecnicos::kLocalizaTecnicos));
    frmLocVendedores* w = nullptr;
    // The opening only reports success, so the window has to be looked up among all the
    // application's widgets by its class.
    for (QWidget* v : QApplication::allWidgets())
        if (auto* l = qobject_cast<frmLocVendedores*>(v))
            w = l;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), tecnicosLocalizador::kTitulo);
    EXPECT_EQ(w->Orden(), QStringLiteral("Nombre"));
    EXPECT_FALSE(w->boton(localizador::Ventana::Boton::Listado)->isEnabled());
    // isHidden tells whether the button itself was hidden, whatever the state of its parent
    // window; the listing button is therefore disabled but present.
    EXPECT_FALSE(w->boton(localizador::Ventana::Boton::Listado)->isHidden()) << "the listing is its print";
    EXPECT_TRUE(w->boton(localizador::Ventana::Boton::Exportar)->isHidden()) << "it exports nothing";
    EXPECT_TRUE(w->boton(localizador::Ventana::Boton::Imprimir)->isHidden());
    EXPECT_TRUE(w->boton(localizador::Ventana::Boton::Etiquetas)->isHidden());
    EXPECT_TRUE(aperturas::existe(aperturasTecnicos::kAltaTecnicos));
}

}  // namespace

namespace {

using VentanaTecnicosFicha = VentanaTecnicos;

TEST_F(VentanaTecnicosFicha, RestaurarGuardaPermisosYPasswordsYElCodigoPostalNoBorraLoTecleado) {
    frmTecnicos* f = frmTecnicos::Nuevo();
    ASSERT_NE(f, nullptr);
    // Finds a box by its object name and gives null when there is none, hence the assert before
    // the first use.
    auto caja = [f](const char* n) { return f->findChild<QLineEdit*>(QString::fromLatin1(n)); };
    auto* ventas = f->findChild<QCheckBox*>(QStringLiteral("chPermisos0"));
    ASSERT_TRUE(ventas && caja("txtNombre") && caja("txtPassword"));
    caja("txtNombre")->setText(QStringLiteral("Pepe"));
    caja("txtCalle")->setText(QStringLiteral("Mayor 1"));
    ventas->setChecked(true);
    caja("txtPassword")->setText(QStringLiteral("clave"));
    caja("txtRePassword")->setText(QStringLiteral("clave"));
    // Read before restoring, so that the comparison below shows the restored form keeps the same
    // code instead of taking another.
    const QString codigo = f->ficha().Codigo;
    f->Restaurar();
    EXPECT_TRUE(caja("txtNombre")->text().isEmpty());
    EXPECT_TRUE(caja("txtCalle")->text().isEmpty());
    EXPECT_EQ(f->ficha().Codigo, codigo);
    EXPECT_TRUE(ventas->isChecked());
    EXPECT_EQ(caja("txtPassword")->text(), QStringLiteral("clave"));
    EXPECT_EQ(caja("txtRePassword")->text(), QStringLiteral("clave"));

    // A code CPostal.mdb does not know leaves the town and province typed.
    caja("txtPoblacion")->setText(QStringLiteral("Sarria"));
    caja("txtProvincia")->setText(QStringLiteral("Lugo"));
    caja("txtCPostal")->setText(QStringLiteral("27600"));
    f->Localiza_Codigo();
    EXPECT_EQ(caja("txtPoblacion")->text(), QStringLiteral("Sarria"));
    EXPECT_EQ(caja("txtProvincia")->text(), QStringLiteral("Lugo"));
}

TEST_F(VentanaTecnicosFicha, ElLocalizadorNombraAlTecnicoComoLaFicha) {
    const localizador::Descripcion d = tecnicosLocalizador::descripcion();
    EXPECT_EQ(d.sinBorrado, QStringLiteral("Ha de seleccionar el Técnico a eliminar."));
    // The question carries a placeholder that arg fills with the technician's name.
    EXPECT_EQ(d.preguntaBorrado.arg(QStringLiteral("Ana")), QStringLiteral("¿ Está seguro de eliminar el Técnico Ana ?"));
}

}  // namespace
