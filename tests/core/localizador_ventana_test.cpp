// The generic locator window: the grid it fills and paints, the hand-back
// to the receiver that asked (and to no other), the delete through the
// description's storage, export, print and the listing hand-over.

#include "tests/core/localizador_prueba.h"

#include "core/basico/estado.h"
#include "core/basico/exporta.h"
#include "core/datos/aperturas.h"
#include "core/dialogos/localizador_ventana.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/common/rejilla_cortes.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>

namespace {

using localizador::Ventana;

// Keeps a copy of each hand-back in the order received, so a test can check the count, the
// mission, the way and the choice even after the locator window has closed.
struct ReceptorFalso : localizador::Receptor {
    struct Recibido {
        int mision;
        localizador::Via via;
        localizador::Eleccion eleccion;
    };
    std::vector<Recibido> recibidos;
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& e) override {
        recibidos.push_back({mision, via, e});
    }
};

// Opens one locator window over three known articles. Listed by Concepto they come out as Arandela
// (key 3), Tornillo (key 1), Tuerca (key 2), so a test that picks row 2 expects key 1 and one that
// picks row 3 expects key 2.
class LocalizadorVentana : public prueba::Localizador {
protected:
    void SetUp() override {
        Localizador::SetUp();
        // The register of openers outlives a single window and its entries may hold references to
        // a test's local variables. It is emptied here and again in TearDown so that no entry
        // carries over into another test.
        aperturas::borraTodo();
        anade({
            {1, "A1", "R1", "Tornillo", "Ferrotec"},
            {2, "A2", "R2", "Tuerca", "Iberherr"},
            {3, "A3", "R3", "Arandela", "Ferrotec"},
        });
    }
    void TearDown() override {
        // The pointer is null when the window has already deleted itself, and deleting null does
        // nothing. The window goes before the base class takes its own set-up down.
        delete m_ventana.data();
        aperturas::borraTodo();
        Localizador::TearDown();
    }
    // Builds the window and enters it sorted by Concepto. By default the mission is 0 and there is
    // no receiver. TearDown deletes the window held in m_ventana, so a test calls this once and
    // re-enters the same window through Entrar.
    Ventana& abre(localizador::Descripcion d = descripcion(), int mision = 0,
                  localizador::Receptor* receptor = nullptr) {
        m_ventana = new Ventana(std::move(d), QStringLiteral("Localización de prueba"), QStringLiteral("listado"),
                                QStringLiteral("etiquetas"), true);
        m_ventana->resize(900, 600);
        m_ventana->Entrar(QStringLiteral("Concepto"), mision, receptor);
        return *m_ventana;
    }
    // Reads one column from row 1 down, since row 0 holds the titles.
    static QStringList columna(const Rejilla& r, int c) {
        QStringList t;
        for (int f = 1; f < r.Rows(); ++f)
            t.append(r.TextMatrix(f, c));
        return t;
    }
    QPointer<Ventana> m_ventana;
};

TEST_F(LocalizadorVentana, AlAbrir_ListaTodoConCabecerasYLaFilaUnoElegida) {
    Ventana& v = abre();
    const Rejilla& r = v.rejilla();
    EXPECT_EQ(r.Cols(), 5);
    // Three articles and the title row.
    EXPECT_EQ(r.Rows(), 4);
    EXPECT_EQ(columna(r, 3), (QStringList{"Arandela", "Tornillo", "Tuerca"}));
    EXPECT_EQ(r.TextMatrix(0, 2), QStringLiteral("Código"));
    EXPECT_EQ(r.TextMatrix(0, 1), QStringLiteral("CInt"));
    // The key column has no width but keeps its text, so the row's key can still be read from the
    // grid.
    EXPECT_EQ(r.ColWidth(1), 0);
    EXPECT_EQ(r.Row(), 1);
    EXPECT_EQ(r.Col(), 4);
    // The cursor is in the last column and the selection reaches back to column 1, so columns 1 to
    // 4 of the row are all covered.
    EXPECT_EQ(r.ColSel(), 1);
    // Mode 0: the card, not the choice; no storage given: no delete, no card.
    EXPECT_TRUE(v.boton(Ventana::Boton::Elegir)->isHidden());
    EXPECT_TRUE(v.boton(Ventana::Boton::Borrar)->isHidden());
    EXPECT_EQ(v.caja(QStringLiteral("cmbMarca"))->count(), 0);
}

// The header from the description: titles (the field's name where none),
// widths, the hidden key, the amount to the right and whole with its title;
// the name column takes what the others leave (and gives the amount's
// extra room) and follows a new size, the rows found staying.
TEST_F(LocalizadorVentana, Cabecera_DeLaDescripcionYElNombreTomaElResto) {
    Ventana& v = abre();
    const Rejilla& r = v.rejilla();
    // Computed anew at each call, because the grid's width changes later in the test. A grid 800
    // pixels wide gives 12000 - 3225 = 8775; below 315 pixels the floor of 1500 applies.
    const auto resto = [&] { return std::max(1500, r.width() * 15 - (300 + 350 + 1500 + 1075)); };
    QStringList titulos;
    for (int c = 0; c < r.Cols(); ++c)
        titulos << r.TextMatrix(0, c);
    EXPECT_EQ(titulos, (QStringList{"", "CInt", "Código", "Concepto", "Existencias"}));
    EXPECT_EQ(prueba::forma(r), (prueba::Forma{4, 5, 1, 1}));
    const int anchos[] = {300, 0, 1500};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(r.ColWidth(c), anchos[c]) << c;
    EXPECT_GE(r.ColWidth(4), 1075);
    // The two columns are checked as a sum: whatever the amount column takes beyond 1075 comes out
    // of the name column, so neither width is fixed by itself.
    EXPECT_EQ(r.ColWidth(3) + r.ColWidth(4), resto() + 1075);
    EXPECT_EQ(r.ColAlignment(4), int(Rejilla::DerechaCentro));
    // Columns 1 and 3 are left out, as the first has no width and the other just gets what
    // remains.
    EXPECT_EQ(prueba::cortadas(r, {0, 2, 4}), QStringList());

    const int antes = r.ColWidth(3);
    m_ventana->resize(1100, 600);
    // Lets the pending resize events reach the grid before its widths are read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(r.ColWidth(3) + r.ColWidth(4), resto() + 1075);
    EXPECT_GT(r.ColWidth(3), antes);
    EXPECT_EQ(prueba::cortadas(r, {0, 2, 4}), QStringList());
    EXPECT_EQ(r.Rows(), 4);
    EXPECT_EQ(columna(r, 3), (QStringList{"Arandela", "Tornillo", "Tuerca"}));
}

TEST_F(LocalizadorVentana, BusquedaDelUsuario_SinResultadoDejaUnaFilaVacia) {
    Ventana& v = abre();
    v.caja(0)->setEditText(QStringLiteral("no existe"));
    v.buscaUsuario();
    // An empty result still shows the title row and one blank row. The blank key in that row is
    // what the next steps meet when they look for an article.
    EXPECT_EQ(v.rejilla().Rows(), 2);
    EXPECT_EQ(v.rejilla().TextMatrix(1, 1), QString());
    v.Selecciona();
    v.Borra();
    // Exactly two messages, one from Selecciona and one from Borra, so the search without result
    // adds none of its own.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 2u);
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionar algún artículo.")));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("Ha de seleccionar el artículo a eliminar.")));
}

TEST_F(LocalizadorVentana, Colores_TodasLasFilasYLaFaseSigueEntreBusquedas) {
    {
        // The inner block ends this connection before the new articles are added and the window
        // opens.
        db::Base b = ventas();
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DELETE FROM Arts")));
    }
    // The odd number matters. Odd rows are white and even rows blue, so row 251 is white and the
    // next row painted would be blue. After an even number the next search would start white, and
    // a phase that carries on would look like one that starts afresh.
    anadeMuchos(251);
    Ventana& v = abre();
    Rejilla& r = v.rejilla();
    ASSERT_EQ(r.Rows(), 252);
    auto fondo = [&r](int f) { return r.aspectoCelda(f, 2).fondo; };
    const QColor blanco(255, 255, 255);
    const QColor azul(192, 192, 255);
    EXPECT_EQ(fondo(1), blanco);
    EXPECT_EQ(fondo(2), azul);
    EXPECT_EQ(fondo(201), blanco);
    EXPECT_EQ(fondo(202), azul) << "rows after 201 are banded too";
    EXPECT_EQ(fondo(251), blanco);
    // 251 rows painted: the next search starts with light blue.
    v.caja(0)->setEditText(QStringLiteral("0001"));
    ASSERT_TRUE(v.Localizar().ok);
    EXPECT_EQ(fondo(1), azul);
}

TEST_F(LocalizadorVentana, Eleccion_VaSoloAlReceptorQueLaPidio) {
    ReceptorFalso pidio;
    ReceptorFalso otro;
    // With a mission and a receiver the buttons swap roles compared with mode 0: the choice is
    // offered and the card is hidden.
    Ventana& v = abre(descripcion(), 2, &pidio);
    EXPECT_FALSE(v.boton(Ventana::Boton::Elegir)->isHidden());
    EXPECT_TRUE(v.boton(Ventana::Boton::AbrirFicha)->isHidden());
    // Row 2 is Tornillo, key 1 and code A1, so the key handed back differs from the row number.
    v.rejilla().setRow(2);
    v.teclaAceptar();  // F6
    ASSERT_EQ(pidio.recibidos.size(), 1u);
    EXPECT_TRUE(otro.recibidos.empty());
    EXPECT_EQ(pidio.recibidos[0].mision, 2);
    EXPECT_EQ(pidio.recibidos[0].via, localizador::Via::Selecciona);
    EXPECT_EQ(pidio.recibidos[0].eleccion.clave.toString(), QStringLiteral("1"));
    EXPECT_EQ(pidio.recibidos[0].eleccion.texto(QStringLiteral("CBarras")), QStringLiteral("A1"));
    EXPECT_EQ(pidio.recibidos[0].eleccion.texto(QStringLiteral("Concepto")), QStringLiteral("Tornillo"));
    // A deferred delete waits for the event loop, so it is delivered by hand here. From this point
    // v refers to a window that is gone, and the check goes through the QPointer instead.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_ventana.isNull());  // it closed after the hand-back
}

TEST_F(LocalizadorVentana, ReceptorDestruido_LaEleccionNoVaANingunSitio) {
    auto* receptor = new ReceptorFalso;
    Ventana& v = abre(descripcion(), 1, receptor);
    // The receiver goes while the window still has it as the one to answer, so the window has to
    // notice this before Selecciona uses it.
    delete receptor;
    v.Selecciona();  // must not reach freed memory
    // Without this step a close still waiting in the queue would go unnoticed and the next check
    // would prove nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_ventana.isNull()) << "no window waits for the choice: the locator stays open";
}

TEST_F(LocalizadorVentana, AbrirloDeNuevo_ConservaSuListaSalvoOtroOrden) {
    Ventana& v = abre();
    v.caja(0)->setEditText(QStringLiteral("Tuerca"));
    v.buscaUsuario();
    ASSERT_EQ(columna(v.rejilla(), 3), QStringList{"Tuerca"});
    // Same order as before, so the rows found by the user are not searched again.
    v.Entrar(QStringLiteral("Concepto"), 0);
    EXPECT_EQ(columna(v.rejilla(), 3), QStringList{"Tuerca"}) << "the user's list stays";
    // Clearing the box does not search by itself. The change of order below does, and with no
    // filter left it brings back the three articles, now by code.
    v.caja(0)->setEditText(QString());
    v.Entrar(QStringLiteral("CBarras"), 0);
    EXPECT_EQ(columna(v.rejilla(), 2), (QStringList{"A1", "A2", "A3"})) << "another order searches again";
}

TEST_F(LocalizadorVentana, Borrar_UnSoloPitido) {
    Ventana& v = abre();
    v.rejilla().setRow(2);
    entorno::dialogos().responde(false);
    v.Borra();
    // The count is exact, so a second beep for the same question would fail here.
    EXPECT_EQ(entorno::dialogos().de(ui::Clase::Pitido).size(), 1u);
}

TEST_F(LocalizadorVentana, ModoCero_AbreLaFichaDeLaFila) {
    localizador::Descripcion d = descripcion();
    QStringList abiertas;
    // The opener is told which way it was called, so one function serves both the card and the
    // choice. The suffix records the way: row 3 is Tuerca with key 2, hence "2F" and then "2S".
    d.abreFicha = [&abiertas](const QVariant& clave, localizador::Via via) {
        abiertas.append(clave.toString() + (via == localizador::Via::AbreFicha ? "F" : "S"));
    };
    ReceptorFalso receptor;
    Ventana& v = abre(d, 0, &receptor);  // a receiver with mode 0 is not used
    EXPECT_FALSE(v.boton(Ventana::Boton::AbrirFicha)->isHidden());
    v.rejilla().setRow(3);
    v.Abre_Ficha();
    v.Selecciona();
    EXPECT_EQ(abiertas, (QStringList{"2F", "2S"}));
    EXPECT_TRUE(receptor.recibidos.empty());
    EXPECT_FALSE(m_ventana.isNull());  // mode 0 stays open
}

TEST_F(LocalizadorVentana, Borrar_PorElAlmacenDeLaTablaTrasLaPregunta) {
    localizador::Descripcion d = descripcion();
    QStringList borradas;
    // Plays the table's storage: it notes the key, deletes the row and returns a result. On
    // failure the result is built from the connection, so the window can tell it from success.
    d.elimina = [&borradas](const QVariant& clave) {
        borradas.append(clave.toString());
        db::Base b = ventas();
        if (!b.ejecuta(QStringLiteral("DELETE FROM Arts WHERE CInt = ?"), {clave}))
            return db::Resultado::de(b);
        return db::Resultado::bien();
    };
    Ventana& v = abre(d);
    v.rejilla().setRow(2);
    entorno::dialogos().responde(false);
    v.Borra();
    // The answer was no, so the storage has not been called at all.
    EXPECT_TRUE(borradas.isEmpty());
    entorno::dialogos().responde(true);
    // The refused attempt left row 2 current, so this one asks about the same article and key 1
    // reaches the storage.
    v.Borra();
    EXPECT_EQ(borradas, QStringList{"1"});
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("¿ Está seguro de eliminar Tornillo ?")));
    EXPECT_EQ(columna(v.rejilla(), 3), (QStringList{"Arandela", "Tuerca"}));
}

TEST_F(LocalizadorVentana, BorradoQueFalla_LoDiceYNoCambiaNada) {
    localizador::Descripcion d = descripcion();
    d.elimina = [](const QVariant&) { return db::Resultado::fallo(QStringLiteral("No se pudo eliminar.")); };
    Ventana& v = abre(d);
    entorno::dialogos().responde(true);
    // No row is set here because opening the window already leaves row 1 chosen, so Borra gets as
    // far as the storage and its failure.
    v.Borra();
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se pudo eliminar.")));
    EXPECT_EQ(v.rejilla().Rows(), 4);
}

TEST_F(LocalizadorVentana, Exportar_TextoSinHojaDeCalculo) {
    // An empty answer from the probe stands for a machine without a spreadsheet program, which
    // makes Exporta fall back to a text file.
    hoja::instalaSonda([] { return QString(); });
    Ventana& v = abre();
    // The scripted answer is the file name to export to, and it has to be ready before Exporta
    // asks.
    entorno::dialogos().responde(prueba::ruta(QStringLiteral("arts.csv")));
    v.Exporta();
    // Put back before the first ASSERT, which could leave the test early and let the replaced
    // probe reach later tests.
    hoja::instalaSonda({});
    EXPECT_TRUE(entorno::dialogos().seMostro(Basico::kAvisoSinExcel));
    QFile f(prueba::ruta(QStringLiteral("arts.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // The accented letter is the single byte F3, not UTF-8. The literal is cut after it because
    // the "d" that follows is a hexadecimal digit and would be read as part of the escape. The
    // file is split at the line feed, so the carriage return stays at the end of each line.
    EXPECT_EQ(lineas.value(0), QByteArray("\" \",C\xF3" "digo,Concepto,Existencias,\r"));
    // The amount is written with a decimal comma and therefore goes in quotes, or it would read as
    // two fields. The hidden key column is not exported.
    EXPECT_EQ(lineas.value(1), QByteArray("\" \",A3,Arandela,\"4,5\",\r"));
}

TEST_F(LocalizadorVentana, Imprimir_LaRejillaConLosFiltrosEnLaCabecera) {
    impresion::ImpresoraDePrueba impresora;
    Ventana& v = abre();
    // Ferrotec matches Tornillo and Arandela, while Tuerca is of another brand and must be missing
    // from the printout.
    v.caja(QStringLiteral("cmbMarca"))->setEditText(QStringLiteral("Ferrotec"));
    ASSERT_TRUE(v.Localizar().ok);
    v.Imprime();
    const QString todo = impresora.volcado().join(u'\n');
    EXPECT_TRUE(todo.contains(QStringLiteral("Marca: Ferrotec")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Arandela")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Tuerca")));
}

TEST_F(LocalizadorVentana, ListadoYEtiquetas_PorElRegistroDeAperturas) {
    Ventana& v = abre();
    // abre passes "listado" and "etiquetas" as opener keys. Nothing is registered under them yet,
    // so both buttons are grey.
    EXPECT_FALSE(v.boton(Ventana::Boton::Listado)->isEnabled());
    EXPECT_FALSE(v.boton(Ventana::Boton::Etiquetas)->isEnabled());
    // Stays at -1 if the opener does not run or finds no grid, which no real row count can be.
    int filasVistas = -1;
    QList<localizador::LineaFiltro> vistos;
    // The hand-over has to be read inside the opener, since the grid pointer is cleared once
    // Listado ends. The row count and filters are copied out for the checks below.
    aperturas::registra(QStringLiteral("listado"), [&] {
        filasVistas = localizador::traspaso().rejilla ? localizador::traspaso().rejilla->Rows() : -1;
        vistos = localizador::traspaso().filtros;
    });
    EXPECT_TRUE(v.boton(Ventana::Boton::Listado)->isEnabled());
    v.caja(0)->setEditText(QStringLiteral("T"));
    v.caja(QStringLiteral("cmbMarca"))->setEditText(QStringLiteral("Ferrotec"));
    ASSERT_TRUE(v.Localizar().ok);
    v.Listado();
    // Both filters together leave just Tornillo, so the grid has the title row and one article.
    EXPECT_EQ(filasVistas, 2);
    ASSERT_EQ(vistos.size(), 2);
    // The filters are also left in shared arrays of Basico, with the brand's label and value under
    // the same index.
    EXPECT_EQ(Basico::Etiquetas_Filtro[2], QStringLiteral("Marca: "));
    EXPECT_EQ(Basico::Valores_Filtro[2], QStringLiteral("Ferrotec"));
    EXPECT_EQ(localizador::traspaso().rejilla, nullptr);  // only while the listing opens
}

}  // namespace
