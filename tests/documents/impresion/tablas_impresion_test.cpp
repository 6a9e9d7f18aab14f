// The printed tables and blocks piece by piece: labour grouping, the two
// table headers' measures in every style, the row fit rules, the
// technical block's empty cases, and a short invoice against its golden
// file of printer operations.

#include "documents/impresion/bloques_impresion.h"
#include "documents/impresion/tablas_impresion.h"
#include "documents/impresion/trabajo_impresion.h"
#include "platform/printer/impresora_actual.h"
#include "tests/documents/impresion_prueba.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace impresionDocumento;
using impresion::Operacion;
using impresion::TipoOperacion;

namespace {

// Checks the pieces of a printed document one at a time by reading back the operations a recording
// printer keeps, instead of looking at paper. Each fixture test sets layout boxes and document
// fields first, builds a run over them, places the cursor, calls one block and then walks the
// recorded operations. Positions are set in centimetres but recorded in twips, hence the
// conversions and small tolerances. Tests that print several times drop the open document with
// KillDoc in between, or operations of the earlier round would be counted again. The last test
// prints a whole invoice and compares its dump with a stored text.
Basico::Linea_Obra obra(const char* nombre, double horas, double precio, double dto, const char* tecnico = "Ana") {
    return {QString::fromUtf8(nombre), QString::fromUtf8(tecnico), horas, precio, dto, horas * precio * (1 - dto / 100)};
}

// Rows merge when name, price and discount are all equal, and the comparison is exact: case and a
// trailing blank both keep rows apart. The technician is not part of the key. Merged rows stay
// where the first of them stood, so A B A gives A, B with 3 and 1 hours.
TEST(AgrupaManoObra, UneNombrePrecioYDescuentoIguales) {
    struct Caso {
        const char* que;
        QList<Basico::Linea_Obra> lineas;
        QStringList nombres;
        QList<double> horas;
    };
    // A name with "Nº:" acts as a barrier: the Taller row after it starts a new row (1, 1, 2)
    // instead of joining the one before. Only that spelling does so; "nº:" and "N°:" with a degree
    // sign merge like other names, 1 + 1 = 2 hours.
    const Caso casos[] = {
        {"1 + 2 + 0.5 h", {obra("Taller", 1, 20, 0, "Ana"), obra("Taller", 2, 20, 0, "Luis"), obra("Taller", 0.5, 20, 0)},
         {"Taller"}, {3.5}},
        {"Dto 0 and 10", {obra("Taller", 1, 20, 0), obra("Taller", 1, 20, 10)}, {"Taller", "Taller"}, {1, 1}},
        {"case", {obra("Taller", 1, 20, 0), obra("taller", 1, 20, 0)}, {"Taller", "taller"}, {1, 1}},
        {"trailing blank", {obra("Taller", 1, 20, 0), obra("Taller ", 1, 20, 0)}, {"Taller", "Taller "}, {1, 1}},
        {"price", {obra("Taller", 1, 20, 0), obra("Taller", 1, 25, 0)}, {"Taller", "Taller"}, {1, 1}},
        {"A B A", {obra("A", 1, 20, 0), obra("B", 1, 20, 0), obra("A", 2, 20, 0)}, {"A", "B"}, {3, 1}},
        {"Nº: stops merging",
         {obra("Taller", 1, 20, 0), obra("Albarán Nº: 5", 1, 20, 0), obra("Taller", 2, 20, 0)},
         {"Taller", "Albarán Nº: 5", "Taller"}, {1, 1, 2}},
        {"lower-case n", {obra("Albarán nº: 5", 1, 20, 0), obra("Albarán nº: 5", 1, 20, 0)}, {"Albarán nº: 5"}, {2}},
        {"degree sign", {obra("Albarán N°: 5", 1, 20, 0), obra("Albarán N°: 5", 1, 20, 0)}, {"Albarán N°: 5"}, {2}},
        {"none", {}, {}, {}},
    };
    for (const Caso& c : casos) {
        const QList<Basico::Linea_Obra> filas = Agrupa_Mano_Obra(c.lineas);
        QStringList nombres;
        QList<double> horas;
        for (const auto& f : filas) {
            nombres << f.Nombre;
            horas << f.Horas;
        }
        EXPECT_EQ(nombres, c.nombres) << c.que;
        // The lists of doubles are compared exactly, which works because the hours used, such as 1
        // + 2 + 0.5 = 3.5, have exact binary values. A case with 0.1 or similar could fail on
        // rounding alone.
        EXPECT_EQ(horas, c.horas) << c.que;
    }
    // The merged row keeps the technician of its first line and adds up the totals: 1 x 20 + 2 x
    // 20 = 60.
    const auto filas = Agrupa_Mano_Obra({obra("Taller", 1, 20, 0, "Ana"), obra("Taller", 2, 20, 0, "Luis")});
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].Tecnico, QStringLiteral("Ana"));
    EXPECT_DOUBLE_EQ(filas[0].Total, 60);
}

// A run's state on a layout set box by box, outside a whole print.
class Piezas : public prueba::Impresion {
protected:
    // The boxes place the table from x = 1 to 20 and from y = 10 to 15. The five widths given add
    // up to 16 of the 19 cm, so the total column is left with 3. Many expected numbers below
    // follow from these values, so a change here means working them out again.
    void SetUp() override {
        prueba::Impresion::SetUp();
        m_impresora.impresora().setScaleMode(impresion::Escala::Centimetros);
        m_impresora.impresora().setSaltoAutomatico(false);
        for (const auto& [caja, valor] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"txtLinIniX", "1"},      {"txtLinAncho", "19"},     {"txtLinIniY", "10"},
                 {"txtLinAlto", "5"},      {"txtCodAncho", "2"},      {"txtConceptoAncho", "9"},
                 {"txtCantidadAncho", "1.5"}, {"txtImporteAncho", "2"}, {"txtDescuentoAncho", "1.5"},
                 {"txtSep", "0.3"},        {"txtResCodigo", "Código"}, {"txtResConcepto", "Concepto"},
                 {"txtResCantidad", "Cant."}, {"txtResImporte", "Precio"}, {"txtResDescuento", "Dto."},
                 {"txtResTotal", "Total"}, {"Combo1", "0"},        {"txtResMObra", "Mano de Obra"}})
            m_valores.fija(QLatin1String(caja), QString::fromUtf8(valor));
    }
    // Call it after the document and the boxes have been set for the case; the tests build a new
    // run whenever they change either.
    Trabajo trabajo() { return Trabajo(m_doc, m_valores); }
    // Returns a copy of the last page's operations, so it stays valid after KillDoc. With no
    // document open the list is empty, which lets a test state that nothing was drawn.
    std::vector<Operacion> operaciones() {
        impresion::Impresora& p = m_impresora.impresora();
        return p.documentoAbierto() ? p.documentoEnCurso().paginas.back().operaciones : std::vector<Operacion>{};
    }
    static double cm(double twips) { return twips / impresion::kTwipsPorCm; }

    documentos::Documento m_doc = factura(1);
    diseno::ValoresDiseno m_valores;
};

TEST_F(Piezas, CabeceraDeArticulosMideComoElEjemplo) {
    for (const char* estilo : {"0", "1", "2", "3"}) {
        // Drops what the previous style drew; otherwise the counts of frames, shades and circles
        // would add up over the loop.
        m_impresora.impresora().KillDoc();
        m_valores.fija(QStringLiteral("Combo1"), QString::fromUtf8(estilo));
        Trabajo t = trabajo();
        impresion::Impresora& p = t.p;
        p.setCurrentY(10);
        Imprime_Cabecera_Lineas(t, true);
        // Has to be measured after the header is printed, since the height depends on the font in
        // force at that moment.
        const double h = p.TextHeight(QStringLiteral("A"));  // "Total (reseña)" stays applied
        EXPECT_DOUBLE_EQ(t.Borde_Derecho_Tabla, 20) << estilo;
        // The cursor ends 1.9 line heights plus the 0.3 of txtSep below the start. This is checked
        // before the style 3 exit, so rows begin at the same height on pre-printed paper too.
        EXPECT_NEAR(p.CurrentY(), 10 + 1.9 * h + 0.3, 1e-3) << estilo;
        const std::vector<Operacion> ops = operaciones();
        if (QByteArray(estilo) == "3") {
            EXPECT_TRUE(ops.empty()) << "pre-printed paper: nothing drawn";
            continue;
        }
        QList<double> bordes;
        int rellenas = 0, circulos = 0;
        QStringList rotulos;
        for (const Operacion& o : ops) {
            // Column frames are told from other boxes by their bottom edge: 10 + 5 = 15, the end
            // of the table. Edges are rounded to hundredths so that the list can be compared
            // exactly below.
            if (o.tipo == TipoOperacion::Caja && std::abs(cm(o.y2) - 15) < 1e-3)
                bordes << std::round(cm(o.x) * 100) / 100 << std::round(cm(o.x2) * 100) / 100;
            if (o.tipo == TipoOperacion::CajaLlena) {
                ++rellenas;
                // The shade is 1.4 lines high and the captions start 0.2 lines down, which leaves
                // 0.2 lines free under them as well.
                EXPECT_NEAR(cm(o.y2 - o.y), 1.4 * h, 1e-3);
            }
            if (o.tipo == TipoOperacion::Texto) {
                rotulos << o.texto;
                EXPECT_NEAR(cm(o.y), 10 + 0.2 * h, 1e-3) << o.texto.toStdString();
            }
            if (o.tipo == TipoOperacion::Circulo) {
                ++circulos;
                // Radius and vertical offset are both 0.7 h, half the height of the shade, so the
                // round ends match the header band.
                EXPECT_NEAR(cm(o.radioX), 0.7 * h, 1e-3);
                EXPECT_NEAR(cm(o.y), 10 + 0.7 * h, 1e-3);
            }
            if (o.tipo == TipoOperacion::Linea) {
                // The rounded ends' rules stay within the table.
                EXPECT_GE(cm(std::min(o.x, o.x2)), 1 - 1e-3);
                EXPECT_LE(cm(std::max(o.x, o.x2)), 20 + 1e-3);
            }
        }
        // Adding the widths from x = 1 gives 3, 12, 13.5, 15.5 and 17, and the total column runs
        // on to 20. Inner edges appear twice, as the right side of one column and the left side of
        // the next.
        EXPECT_EQ(bordes, (QList<double>{1, 3, 3, 12, 12, 13.5, 13.5, 15.5, 15.5, 17, 17, 20})) << estilo;
        EXPECT_EQ(rotulos, (QStringList{"Código", "Concepto", "Cant.", "Precio", "Dto.", "Total"}));
        // Style 1 has frames but no shade; styles 0 and 2 shade each of the six columns, and only
        // style 2 adds the four circles.
        EXPECT_EQ(rellenas, QByteArray(estilo) == "1" ? 0 : 6) << estilo;
        EXPECT_EQ(circulos, QByteArray(estilo) == "2" ? 4 : 0) << estilo;
    }
}

TEST_F(Piezas, CabecerasSinColumnasCompletasYDeManoDeObra) {
    Trabajo t = trabajo();
    // The cursor is put at 11 and later at 12, away from the 10 of txtLinIniY, so a header that
    // took its start from the box instead of the cursor would show.
    t.p.setCurrentY(11);
    Imprime_Cabecera_Lineas(t, false);
    for (const Operacion& o : operaciones())
        EXPECT_FALSE(o.tipo == TipoOperacion::Caja && std::abs(cm(o.y2) - 15) < 1e-3) << "no full-height frame";
    // Clears the article header, so that the next loop sees the operations of the labour header
    // alone.
    t.p.KillDoc();
    t.p.setCurrentY(12);
    Imprime_Cabecera_Obra(t);
    QList<double> bordes;
    QStringList rotulos;
    for (const Operacion& o : operaciones()) {
        if (o.tipo == TipoOperacion::Caja && std::abs(cm(o.y2) - 15) < 1e-3) {
            bordes << std::round(cm(o.x) * 100) / 100;
            EXPECT_NEAR(cm(o.y), 12, 1e-3) << "frames start where the table does";
        }
        if (o.tipo == TipoOperacion::Texto)
            rotulos << o.texto;
    }
    // Labour has no code column: its first column spans code and concept together, 2 + 9 = 11 cm
    // from x = 1 to 12. The remaining edges are those of the article table, so both tables line
    // up.
    EXPECT_EQ(bordes, (QList<double>{1, 12, 13.5, 15.5, 17}));
    EXPECT_EQ(rotulos, (QStringList{"Mano de Obra"})) << "empty captions print nothing";
    EXPECT_DOUBLE_EQ(t.Borde_Derecho_Tabla, 20);
}

TEST_F(Piezas, UnaFilaCabeSoloPorEncimaDelFondo) {
    // B = 15; one line of Arial 10 is h; a one-line row needs (y0 + h) + h < B.
    struct Caso {
        bool obra;        // the document has labour (the last row keeps 3 lines)
        double lineas;    // lines the fit counts below the first one
        double holgura;   // y0 = B - (lineas + 1) h + holgura
        bool cabe;
    };
    // With one line counted, y0 = 15 - 2h - 0.01 and the row ends at 14.99, so it fits; with +0.01
    // it would end at 15.01 and is refused. When there is labour the count is 4, the row's own
    // line plus the 3 kept free, so the row must start 5h above the bottom.
    const Caso casos[] = {{false, 1, -0.01, true}, {false, 1, 0.01, false}, {true, 4, -0.01, true},
                          {true, 4, 0.01, false}};
    for (const Caso& c : casos) {
        // A single article line is also the last one, which is the row that must leave the three
        // lines free.
        m_doc = factura(1, c.obra ? 1 : 0);
        Trabajo t = trabajo();
        // No whole print runs here to group the labour, so the test fills the rows itself before
        // asking for row 0.
        t.obra = Agrupa_Mano_Obra(m_doc.manoObra);
        // The start must be known before the row is printed, so the height is a fixed 240 twips,
        // about 0.42 cm. The slack is only 0.01 cm: another font or size in the rows would upset
        // these cases.
        const double h = 240 / impresion::kTwipsPorCm;
        t.p.setCurrentY(15 - (c.lineas + 1) * h + c.holgura);
        EXPECT_EQ(Imprime_Linea_Articulo(t, 0), c.cabe) << c.obra << " " << c.holgura;
        if (c.obra) {
            // The article row moves the cursor when it prints, so the start is set again to give
            // the labour row the same space.
            t.p.setCurrentY(15 - (c.lineas + 1) * h + c.holgura);
            EXPECT_EQ(Imprime_Linea_Obra(t, 0), c.cabe) << "labour row, " << c.holgura;
        }
        t.p.KillDoc();
    }
}

TEST_F(Piezas, LaFilaDeArticuloImprimeSusCeldas) {
    // The units are "0" while price, discount and amount are filled, which shows that only the
    // zero cell is left blank and not the rest of the row.
    m_doc.lineas[0] = {QStringLiteral("A1"), QStringLiteral("Tornillo"), QStringLiteral("0"), QStringLiteral("10.00"),
                       QStringLiteral("5"), QStringLiteral("9.50"), QString(), false};
    Trabajo t = trabajo();
    t.p.setCurrentY(11);
    ASSERT_TRUE(Imprime_Linea_Articulo(t, 0));
    QStringList textos;
    for (const Operacion& o : operaciones())
        if (!o.texto.trimmed().isEmpty())
            textos << o.texto.trimmed();
    EXPECT_EQ(textos, (QStringList{"A1", "Tornillo", "10.00", "5", "9.50"})) << "zero units stay empty";
    // With chPrecios at "1" the price, discount and amount cells disappear, leaving code and
    // concept.
    m_valores.fija(QStringLiteral("chPrecios"), QStringLiteral("1"));
    t.p.KillDoc();
    Trabajo sinPrecios = trabajo();
    sinPrecios.p.setCurrentY(11);
    ASSERT_TRUE(Imprime_Linea_Articulo(sinPrecios, 0));
    textos.clear();
    for (const Operacion& o : operaciones())
        if (!o.texto.trimmed().isEmpty())
            textos << o.texto.trimmed();
    EXPECT_EQ(textos, (QStringList{"A1", "Tornillo"}));
}

TEST_F(Piezas, ReferenciaEnElConceptoYLineaDeNumeroDeSerie) {
    {
        // The inner block closes this database object before printing starts. The article is
        // stored under the same code as the printed line, A1, which is how its reference R-1 can
        // be found.
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Referencia, Especifica) "
                                             "VALUES (1, 'A1', 'Tornillo', 'R-1', 1)")));
    }
    m_doc.lineas[0] = {QStringLiteral("A1"), QStringLiteral("Tornillo"), QStringLiteral("1"), QStringLiteral("10.00"),
                       QString(), QStringLiteral("10.00"), QStringLiteral("SN-5"), false};
    m_valores.fija(QStringLiteral("chMostrarReferencia"), QStringLiteral("1"));
    // The run's flag changes only the code column, from A1 to R-1. The reference in front of the
    // concept comes from the chMostrarReferencia box, so it is there in both rounds.
    for (const bool referencias : {false, true}) {
        Trabajo t = trabajo();
        t.referencias = referencias;
        t.p.setCurrentY(11);
        ASSERT_TRUE(Imprime_Linea_Articulo(t, 0));
        QStringList textos;
        // Texts are kept untrimmed here because the five leading blanks of the serial number line
        // are part of what is checked.
        for (const Operacion& o : operaciones())
            if (!o.texto.trimmed().isEmpty())
                textos << o.texto;
        // value() gives an empty string when the index is past the end, so a missing cell fails
        // the comparison instead of stopping the program.
        EXPECT_EQ(textos.value(0), referencias ? QStringLiteral("R-1") : QStringLiteral("A1"));
        EXPECT_EQ(textos.value(1).trimmed(), QStringLiteral("R-1 - Tornillo"));
        EXPECT_EQ(textos.value(2), QStringLiteral("     SN-5")) << "the serial number line";
        t.p.KillDoc();
    }
}

// Captions depend on their data. Accessories alone print nothing, but once there is a fault their
// caption prints even when they are empty. A field holding only blanks counts as filled, so
// "Modelo:" appears.
TEST_F(Piezas, BloqueTecnicoCasosVacios) {
    struct Caso {
        const char* que;
        documentos::DatosReparacion r;
        // These two boxes hide when set to "1". Hiding the fault also takes away the accessories,
        // the repair and the RMA, leaving only the appliance lines.
        const char *chAparato, *chAveria;
        QStringList textos;
    };
    documentos::DatosReparacion todo;
    todo.Tipo = QStringLiteral("Lavadora");
    todo.Descripcion = QStringLiteral("No centrifuga");
    todo.Reparacion = QStringLiteral("Rodamientos");
    todo.RMA = QStringLiteral("R-7");
    documentos::DatosReparacion accesoriosSolos;
    accesoriosSolos.Accesorios = QStringLiteral("Manguera");
    documentos::DatosReparacion blancos;
    blancos.Modelo = QStringLiteral("  ");
    const Caso casos[] = {
        {"nothing", {}, "0", "0", {}},
        {"accessories without a fault", accesoriosSolos, "0", "0", {}},
        {"everything", todo, "0", "0",
         {"Tipo:", "Lavadora", "Avería:", "No centrifuga", "Accesorios entregados:", "Reparación:", "Rodamientos",
          "RMA:", "R-7"}},
        {"appliance hidden", todo, "1", "0",
         {"Avería:", "No centrifuga", "Accesorios entregados:", "Reparación:", "Rodamientos", "RMA:", "R-7"}},
        {"fault hidden", todo, "0", "1", {"Tipo:", "Lavadora"}},
        {"blanks print", blancos, "0", "0", {"Modelo:"}},
    };
    for (const Caso& c : casos) {
        // Reads the repair layout anew for each case, replacing the boxes of SetUp, so neither
        // those nor the flags of the previous case carry over.
        m_valores = diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpReps.ini"));
        m_valores.fija(QStringLiteral("chAparato"), QString::fromUtf8(c.chAparato));
        m_valores.fija(QStringLiteral("chAveria"), QString::fromUtf8(c.chAveria));
        m_doc.reparacion = c.r;
        Trabajo t = trabajo();
        Imprime_Datos_Tecnicos(t);
        QStringList textos;
        for (const Operacion& o : operaciones())
            if (!o.texto.trimmed().isEmpty())
                textos << o.texto.trimmed();
        EXPECT_EQ(textos, c.textos) << c.que;
        t.p.KillDoc();
    }
}

TEST_F(Piezas, BloqueDeEmpresaEnCentimetrosEnterosYSinNadaEnPreimpreso) {
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The image goes into the test's data folder because lblRuta below holds a bare file name.
    ASSERT_TRUE(logo.save(prueba::ruta(QStringLiteral("logo.png"))));
    for (const char* estilo : {"0", "3"}) {
        m_valores.fija(QStringLiteral("Combo1"), QString::fromUtf8(estilo));
        m_valores.fija(QStringLiteral("txtEmpresa"), QStringLiteral("Taller Sur\r\nC/ Luna, 2"));
        // The pair 1.5 and 2.5 shows the rounding rule: both become 2, as halves go to the even
        // number. Rounding halves up would put the text at y = 3.
        m_valores.fija(QStringLiteral("txtEmpresaIniX"), QStringLiteral("1.5"));
        m_valores.fija(QStringLiteral("txtEmpresaIniY"), QStringLiteral("2.5"));
        m_valores.fija(QStringLiteral("lblRuta"), QStringLiteral("logo.png"));
        m_valores.fija(QStringLiteral("chLogo"), QStringLiteral("0"));
        m_valores.fija(QStringLiteral("txtPie"), QStringLiteral("Pie uno\r\nPie dos"));
        Trabajo t = trabajo();
        Imprime_Datos_Empresa(t);
        const double h = t.p.TextHeight(QStringLiteral("A"));
        // The footer starts 3h above the bottom and its two printed lines move the cursor down 2h,
        // which leaves h. In style 3 nothing is printed, so the cursor stays at 3h.
        EXPECT_NEAR(t.p.CurrentY(), t.p.ScaleHeight() - (QByteArray(estilo) == "3" ? 3 * h : h), 1e-3)
            << "two footer lines start 3 heights above the bottom, on any paper";
        int imagenes = 0;
        QStringList textos;
        for (const Operacion& o : operaciones()) {
            imagenes += o.tipo == TipoOperacion::Imagen;
            if (o.tipo == TipoOperacion::Texto) {
                textos << o.texto.trimmed();
                if (o.texto == QStringLiteral("Taller Sur")) {
                    EXPECT_NEAR(cm(o.x), 2, 1e-3);
                    EXPECT_NEAR(cm(o.y), 2, 1e-3);
                }
            }
        }
        if (QByteArray(estilo) == "3") {
            EXPECT_EQ(imagenes, 0);
            EXPECT_TRUE(textos.isEmpty());
        } else {
            EXPECT_EQ(imagenes, 1);
            EXPECT_EQ(textos, (QStringList{"Taller Sur", "C/ Luna, 2", "Pie uno", "Pie dos"}));
        }
        t.p.KillDoc();
    }
}

TEST_F(Piezas, BloqueDeClienteMarcoCabeceraYPreimpreso) {
    // For each customer line: the name that completes its txtRes caption box, the boxes for x and
    // y, and the flag box.
    const char* const lineas[][4] = {{"Nombre", "txtNombreIniX", "txtNombreIniY", "chNombre"},
                                     {"Direccion", "txtDireccionIniX", "txtDireccionIniY", "chDireccion"},
                                     {"Poblacion", "txtPoblacionIniX", "txtPoblacionIniY", "chPoblacion"},
                                     {"Provincia", "txtProvinciaIniX", "txtProvinciaIniY", "chProvincia"},
                                     {"Cif", "txtCifIniX", "txtCifIniY", "chCif"},
                                     {"Tfno", "txtTfnoIniX", "txtTfnoIniY", "chTfno"}};
    struct Caso {
        const char* que;
        const char *estilo, *marco, *cabecera;
        int rayas;
        bool rotulos;
    };
    const Caso casos[] = {
        {"framed", "0", "1", "Cliente", 4, true},
        {"no frame", "0", "0", "Cliente", 0, true},
        {"pre-printed", "3", "1", "Cliente", 0, false},
        {"framed, no heading", "1", "1", "", 4, true},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 6; ++i) {
            m_valores.fija(QLatin1String(lineas[i][1]), QStringLiteral("10"));
            // Lines stand half a centimetre apart, from y = 4 to 6.5, all at x = 10, so that frame
            // and tax id can be measured from one left edge.
            m_valores.fija(QLatin1String(lineas[i][2]), QString::number(4 + 0.5 * i));
            m_valores.fija(QLatin1String(lineas[i][3]), QStringLiteral("1"));
            m_valores.fija(QStringLiteral("txtRes") + QLatin1String(lineas[i][0]),
                           QLatin1String(lineas[i][0]) + u':');
        }
        m_valores.fija(QStringLiteral("Combo1"), QString::fromUtf8(c.estilo));
        m_valores.fija(QStringLiteral("chRecCliente"), QString::fromUtf8(c.marco));
        m_valores.fija(QStringLiteral("txtResCli"), QString::fromUtf8(c.cabecera));
        Trabajo t = trabajo();
        Imprime_Datos_Documento(t);
        int rayas = 0;
        bool rotulos = false, cabecera = false;
        // Both start at values no print gives: -1 makes the last check fail if the tax id is never
        // printed, and 1e9 lets the first rule set the top.
        double xCif = -1, yArriba = 1e9;
        for (const Operacion& o : operaciones()) {
            if (o.tipo == TipoOperacion::Linea) {
                ++rayas;
                yArriba = std::min({yArriba, cm(o.y), cm(o.y2)});
                // yArriba is a running minimum, so this looks at a horizontal rule that is the
                // highest so far. It must begin one "A" to the left of the captions, measured in
                // the font the block left in force.
                if (QByteArray(c.cabecera).isEmpty() && cm(o.y) == cm(o.y2) && std::abs(cm(o.y) - yArriba) < 1e-6)
                    EXPECT_NEAR(cm(std::min(o.x, o.x2)), 10 - t.p.TextWidth(QStringLiteral("A")), 1e-3)
                        << "without a heading the top edge runs the whole width";
            }
            if (o.tipo == TipoOperacion::Texto) {
                rotulos = rotulos || o.texto == QStringLiteral("Nombre:");
                cabecera = cabecera || (o.texto == QString::fromUtf8(c.cabecera) && !o.texto.isEmpty());
                if (o.texto == QStringLiteral("12345678Z"))
                    xCif = cm(o.x);
            }
        }
        EXPECT_EQ(rayas, c.rayas) << c.que;
        EXPECT_EQ(rotulos, c.rotulos) << c.que;
        EXPECT_EQ(cabecera, !QByteArray(c.cabecera).isEmpty()) << c.que << ": the heading prints in every style";
        // Widths are measured in the current font, so the tax id's own font must be applied first.
        // The offset includes the blank after the colon, and it is kept on pre-printed paper
        // although the caption is not drawn there.
        t.fuente(QStringLiteral("Datos cliente"), QStringLiteral("CIF (reseña)"));
        EXPECT_NEAR(xCif, 10 + t.p.TextWidth(QStringLiteral("Cif: ")), 1e-3)
            << c.que << ": the tax id stands one caption away, in every style";
        t.p.KillDoc();
    }
}

// A file that can't be opened gives an empty list, which the caller treats as a failure. Empty
// parts are skipped because the stored text ends in a line break; blank lines inside it are lost
// too.
QStringList leeLineas(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

TEST_F(Piezas, FacturaCortaComoSuFicheroDeReferencia) {
    documentos::Documento d = factura(2, 1);
    // The second labour line equals the first, so the print has to merge them into one of 1.5 +
    // 1.5 = 3 hours. The totals are worked out again afterwards because the factory computed them
    // with a single line.
    d.manoObra.append(d.manoObra.first());
    totales(d);
    // This goes through the whole print with the document alone; the boxes set in m_valores are
    // not handed to it.
    const Resultado r = imprime(d);
    ASSERT_TRUE(r) << r.mensaje.toStdString();
    EXPECT_EQ(r.paginas, 1);
    const QString fichero = entorno::fuente(QStringLiteral("tests/documents/datos/factura_corta.txt"));
    // With this variable set, the stored file is overwritten with the present output and then
    // compared with it, so such a run proves nothing about the layout. The changes in the file
    // have to be read by a person.
    if (qEnvironmentVariableIsSet("OSTREVANE_REGENERA")) {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((m_impresora.volcado().join(u'\n') + u'\n').toUtf8());
    }
    const QStringList esperado = leeLineas(fichero);
    // Keeps a missing or empty reference file apart from a real difference in the output.
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(m_impresora.volcado(), esperado) << m_impresora.volcado().join(u'\n').toStdString();
}

}  // namespace
