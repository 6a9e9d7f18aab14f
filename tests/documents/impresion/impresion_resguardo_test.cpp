// The repair receipt on the recording printer (Arial 10: 100 twips a
// character, 240 a line), and once as a PDF.

#include "documents/impresion/impresion_resguardo.h"
#include "documents/diseno/resguardo.h"
#include "documents/diseno/valores_diseno.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/ui/dialogos_guion.h"
#include "tests/documents/almacen_prueba.h"
#include "tests/documents/impresion_prueba.h"
#include "tests/documents/pdf_prueba.h"

#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {

using impresion::kTwipsPorCm;
// Expected x positions below are counts of characters times this value: a text that follows
// "Nombre: " (7 letters and signs plus a blank) starts 8 * 100 = 800 twips further right.
constexpr double kCar = 100;   // twips a character
constexpr double kLinea = 240; // twips a line

// One text operation lifted out of its page, so tests can search a whole job as a flat list. y
// starts again on each page, so two heights can only be compared when pagina is the same.
struct Texto {
    QString texto;
    double x = 0, y = 0;  // twips
    bool negrita = false;
    // Index from 0: a text on the second sheet has 1.
    int pagina = 0;
};

// Keeps page order, and inside a page the order of drawing. Tests rely on it when they join
// wrapped lines back together. Other kinds of operation are dropped. The strings are held by
// value, so the list stays usable after the recording is cleared.
std::vector<Texto> textosDe(const impresion::Documento& d) {
    std::vector<Texto> r;
    for (size_t p = 0; p < d.paginas.size(); ++p)
        for (const impresion::Operacion& op : d.paginas[p].operaciones)
            if (op.tipo == impresion::TipoOperacion::Texto)
                r.push_back({op.texto, op.x, op.y, op.fuente.negrita, int(p)});
    return r;
}

// Wrapped lines keep the blank after their last word.
const Texto* busca(const std::vector<Texto>& t, const QString& texto) {
    // Gives the first match in printing order. Only one trailing blank is forgiven: asking for
    // "Tfno:" finds "Tfno:" and "Tfno: ", but not "Tfno:" with two blanks. The pointer goes into
    // the caller's list, so a temporary list will do only when the result is compared with null on
    // the spot.
    for (const Texto& e : t)
        if (e.texto == texto || (e.texto.endsWith(u' ') && e.texto.chopped(1) == texto))
            return &e;
    // Also how a test shows that something was left out of the receipt.
    return nullptr;
}

// Common ground for two ways of printing. imprime takes the settings and layout held here in
// memory, while Imprime_Resguardo and ordenResguardo get theirs from the files in the test store.
// A change to m_r therefore reaches only the first way; for the other two a test has to write
// Resguardo.ini.
class ImpresionResguardo : public prueba::Almacen {
protected:
    // GoogleTest builds a new fixture for each test, so settings and recording start afresh. A
    // failed ASSERT here keeps the test body from running on a half-made store.
    void SetUp() override {
        prueba::Almacen::SetUp();
        // QFile::copy does not overwrite, so this fails if the store already holds a file of that
        // name.
        ASSERT_TRUE(QFile::copy(prueba::fuente(QStringLiteral("share/ModeloConfImp.ini")),
                                prueba::ruta(QStringLiteral("ModeloConfImp.ini"))));
        m_r.valores = resguardo::valoresDefecto();
        m_d = diseno::ValoresDiseno::deFichero(impresionResguardo::kDisenoReparaciones);
        // The first entry spells out std::pair so that the type of the list can be deduced from
        // it. The captions carry no blank at the end: the space seen before a value on the receipt
        // comes from the printing code.
        for (const auto& [caja, texto] :
             {std::pair{"txtResNombre", "Nombre:"}, {"txtResDireccion", "Dirección:"}, {"txtResPoblacion", "Población:"},
              {"txtResProvincia", "Provincia:"}, {"txtResCif", "NIF:"}, {"txtResTfno", "Tfno:"},
              {"txtResTipo", "Tipo:"}, {"txtResSerie", "N.S.:"}, {"txtResMarca", "Marca:"},
              {"txtResModelo", "Modelo:"}, {"txtResAveria", "Avería:"}, {"txtResRep", "Reparar:"}})
            m_d.fija(QLatin1String(caja), QString::fromUtf8(texto));
        // With the six ticks on, every line of the client block can appear.
        // BloqueDelClienteConRotulosYTelefonos turns them off again to see the block without its
        // lines.
        for (const char* c : {"chNombre", "chDireccion", "chPoblacion", "chProvincia", "chCif", "chTfno"})
            m_d.fijaMarca(QLatin1String(c), true);
        // Saved as well as kept in m_d, so that the receipts printed from files carry the same
        // captions as those printed from memory.
        ASSERT_TRUE(m_d.graba());
        m_doc.tipo = documentos::Tipo::Reps;
        m_doc.numero = 37;
        m_doc.fecha = QStringLiteral("10/05/2026");
        // Filled by position, so the order of the struct's fields matters: a field added in the
        // middle would shift the values after it. The two empty strings leave "910000001" as the
        // only telephone printed.
        m_doc.tercero = {QStringLiteral("Ana Pérez"), QStringLiteral("12345678Z"), QStringLiteral("C/ Mayor, 1"),
                         QStringLiteral("910000001"), QString(), QString(), QStringLiteral("Alcalá"),
                         QStringLiteral("Madrid"), QStringLiteral("28801")};
        // The name applied equals the name in the client box, so printing does not look the client
        // up and the data above are what comes out. Tests of the lookup make the two differ.
        m_doc.clienteAplicado = m_doc.tercero.Nombre;
    }

    // The receipt printed once; its texts.
    std::vector<Texto> imprimeUna(bool renuncia = false) {
        // The count stays in m_r after the call, so a test that needs another number must set it
        // again.
        m_r.fija(QStringLiteral("txtCopias"), QStringLiteral("1"));
        const int n = impresionResguardo::imprime(m_doc, m_r, m_d, renuncia, QImage());
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns a list. The check for an empty recording below keeps back() from
        // being called on nothing.
        EXPECT_EQ(n, 1);
        const auto& docs = m_impresora.grabacion().documentos();
        return docs.empty() ? std::vector<Texto>() : textosDe(docs.back());
    }
    // Settings are in centimetres and recorded positions in twips; expected values pass through
    // here to be compared.
    static double cm(double v) { return v * kTwipsPorCm; }

    // imprime is not handed a printer, yet its jobs end up in this recording: this object has to
    // be the current printer while a test runs. Tests that loop over cases clear it between them.
    impresion::ImpresoraDePrueba m_impresora;
    resguardo::Resguardo m_r;
    diseno::ValoresDiseno m_d;
    documentos::Documento m_doc;
};

TEST_F(ImpresionResguardo, CadaCopiaEsUnTrabajoRedondeandoAlPar) {
    struct Caso {
        const char* copias;
        int trabajos;
    };
    for (const Caso& c : {Caso{"1", 1}, Caso{"3", 3}, Caso{"2.5", 2}, Caso{"3.5", 4}, Caso{"1.5", 2},
                          Caso{"0", 0}, Caso{"0.4", 0}, Caso{"", 0}, Caso{"-2", 0}}) {
        SCOPED_TRACE(c.copias);
        // Without this the count below would include the jobs of the earlier cases.
        m_impresora.grabacion().borra();
        m_r.fija(QStringLiteral("txtCopias"), QLatin1String(c.copias));
        EXPECT_EQ(impresionResguardo::imprime(m_doc, m_r, m_d, false, QImage()), c.trabajos);
        const auto& docs = m_impresora.grabacion().documentos();
        ASSERT_EQ(int(docs.size()), c.trabajos);
        for (const impresion::Documento& d : docs) {
            ASSERT_EQ(d.paginas.size(), 1u) << "one receipt a job, never two on a sheet";
            EXPECT_NE(busca(textosDe(d), resguardo::kPieDefecto), nullptr);
        }
    }
}

// Copies the box cannot hold (a file edited outside): nothing printed,
// and the user is told why instead of a silent nothing.
TEST_F(ImpresionResguardo, CopiasFueraDeRangoNoSeImprimenYSeDice) {
    // The last two values do not fit in a 32-bit integer, and 1e12 also covers a number written
    // with an exponent.
    for (const char* linea : {"100000", "1e12", "99999999999"}) {
        SCOPED_TRACE(linea);
        QStringList lineas = resguardo::valoresDefecto();
        // The copies are the last line of the file, so replacing the last default value is enough
        // to set them.
        lineas.back() = QLatin1String(linea);
        ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
        m_impresora.grabacion().borra();
        // The reason comes back in aviso next to the number of jobs; showing it in a window is
        // left to ordenResguardo.
        const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, true);
        EXPECT_EQ(r.trabajos, 0);
        EXPECT_TRUE(r.aviso.contains(QStringLiteral("copias"))) << r.aviso.toStdString();
        EXPECT_TRUE(r.aviso.contains(resguardo::kFichero)) << r.aviso.toStdString();
        EXPECT_TRUE(m_impresora.grabacion().documentos().empty());
    }
}

// A position or size its box could not hold prints nothing either, and the
// message names its line; a layout that is no plain file prints as the
// default one, says which file it is, and is left as it was.
TEST_F(ImpresionResguardo, UnaMedidaFueraDeSuCajaOUnFicheroQueNoEsNormalSeDicen) {
    QStringList lineas = resguardo::valoresDefecto();
    // Index 22 counts from 0 and the message counts lines from 1, hence "línea 23". 1e308 is still
    // a finite double, so it reads as a number, but turning it into twips would overflow to
    // infinity.
    lineas[22] = QStringLiteral("1e308");
    ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
    impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, true);
    EXPECT_EQ(r.trabajos, 0);
    EXPECT_EQ(r.aviso, QStringLiteral("El fichero Resguardo.ini, línea 23 (ancho de la avería): «1e308» ha de estar "
                                      "entre -9999 y 99999.\nCorríjalo en la configuración de resguardos; no se ha "
                                      "impreso el resguardo."));
    EXPECT_TRUE(m_impresora.grabacion().documentos().empty());

    const QString ruta = prueba::ruta(resguardo::kFichero);
    // mkfifo fails when the name is taken, so the file written above has to go first.
    ASSERT_TRUE(QFile::remove(ruta));
    // Opening a FIFO to read normally waits until somebody opens it to write. The kind of file
    // must be known before it is opened, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    r = impresionResguardo::Imprime_Resguardo(m_doc, true);
    // Unlike the wrong measure above, which stops the job, a file that cannot be read still gives
    // a receipt, with the notice beside it.
    EXPECT_EQ(r.trabajos, 1);
    EXPECT_EQ(r.aviso, QStringLiteral("No se puede leer Resguardo.ini: no es un fichero normal, es una tubería FIFO."));
    struct stat s {};
    // lstat looks at the entry itself and does not follow links, so this shows that the pipe was
    // not replaced by a file with the default values.
    ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
}

TEST_F(ImpresionResguardo, LasCopiasDelFicheroGuardanSusDecimales) {
    struct Caso {
        const char* linea;
        int trabajos;
    };
    for (const Caso& c : {Caso{"2.5", 2}, Caso{"3.5", 4}, Caso{"0", 1}, Caso{"x", 1}}) {
        SCOPED_TRACE(c.linea);
        QStringList lineas = resguardo::valoresDefecto();
        lineas.back() = QLatin1String(c.linea);
        ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
        m_impresora.grabacion().borra();
        const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, true);
        EXPECT_EQ(r.trabajos, c.trabajos);
        EXPECT_EQ(r.aviso, QString());
        EXPECT_EQ(int(m_impresora.grabacion().documentos().size()), c.trabajos);
    }
}

TEST_F(ImpresionResguardo, LaRenunciaSoloConSiYDejaSitioParaLaFirma) {
    // The block starts at 7.5 cm and takes at least 4 cm even when it has little text, so what
    // follows is measured from 11.5 cm.
    const double fondo = cm(7.5 + 4);  // the fault block's least height
    {
        const std::vector<Texto> t = imprimeUna(true);
        const Texto* renuncia = busca(t, resguardo::kRenunciaDefecto);
        const Texto* pie = busca(t, resguardo::kPieDefecto);
        ASSERT_NE(renuncia, nullptr);
        ASSERT_NE(pie, nullptr);
        EXPECT_NEAR(renuncia->x, cm(1), 1);
        EXPECT_NEAR(renuncia->y, fondo + kLinea, 1);
        // The waiver's own line, three to sign and one empty make the five. Without the waiver the
        // foot moves up to the place the waiver had, one line under the block.
        EXPECT_NEAR(pie->y, renuncia->y + 5 * kLinea, 1) << "the waiver, three lines to sign, one empty line";
        EXPECT_FALSE(renuncia->negrita);
    }
    m_impresora.grabacion().borra();
    {
        const std::vector<Texto> t = imprimeUna(false);
        EXPECT_EQ(busca(t, resguardo::kRenunciaDefecto), nullptr);
        const Texto* pie = busca(t, resguardo::kPieDefecto);
        ASSERT_NE(pie, nullptr);
        EXPECT_NEAR(pie->y, fondo + kLinea, 1);
    }
}

// Town and province are compared without regard to case or to blanks at the ends, so " madrid "
// and "MADRID" count as the same and the town line is dropped. An empty town beside "Madrid" is
// different, so its caption is printed; two empty ones are equal, so it is not.
TEST_F(ImpresionResguardo, PoblacionSoloCuandoNoEsLaProvincia) {
    struct Caso {
        const char* poblacion;
        const char* provincia;
        bool linea;
    };
    for (const Caso& c : {Caso{"Madrid", "Madrid", false}, Caso{" madrid ", "MADRID", false},
                          Caso{"Alcalá", "Madrid", true}, Caso{"", "Madrid", true}, Caso{"", "", false}}) {
        SCOPED_TRACE(std::string(c.poblacion) + "|" + c.provincia);
        m_impresora.grabacion().borra();
        m_doc.tercero.Poblacion = QString::fromUtf8(c.poblacion);
        m_doc.tercero.Provincia = QString::fromUtf8(c.provincia);
        // The rule is checked by itself here and on the printed receipt further down, so a failure
        // tells which of the two went wrong.
        EXPECT_EQ(impresionResguardo::muestraPoblacion(m_doc.tercero.Poblacion, m_doc.tercero.Provincia), c.linea);
        const std::vector<Texto> t = imprimeUna();
        const Texto* direccion = busca(t, QStringLiteral("Dirección:"));
        const Texto* provincia = busca(t, QStringLiteral("Provincia:"));
        ASSERT_NE(direccion, nullptr);
        ASSERT_NE(provincia, nullptr);
        EXPECT_EQ(busca(t, QStringLiteral("Población:")) != nullptr, c.linea);
        EXPECT_NEAR(provincia->y, direccion->y + (c.linea ? 2 : 1) * kLinea, 1) << "no gap for a line left out";
        // The postal code goes in front of the province as one text. In the last case, with no
        // province, the text looked for is "28801 " with its blank.
        EXPECT_NE(busca(t, QStringLiteral("28801 ") + m_doc.tercero.Provincia), nullptr);
    }
}

// The telephones that are filled in are joined with a slash, and an empty one leaves no stray
// slash: "", "2", "3" gives "2/3". With none, the bold caption is still printed.
TEST_F(ImpresionResguardo, BloqueDelClienteConRotulosYTelefonos) {
    struct Caso {
        const char* tfno;
        const char* tfno2;
        const char* movil;
        const char* texto;  // nullptr: the caption alone
    };
    for (const Caso& c : {Caso{"1", "2", "3", "1/2/3"}, Caso{"", "2", "3", "2/3"}, Caso{"1", "", "3", "1/3"},
                          Caso{"", "", "", nullptr}}) {
        SCOPED_TRACE(c.texto ? c.texto : "ninguno");
        m_impresora.grabacion().borra();
        m_doc.tercero.Tfno = QLatin1String(c.tfno);
        m_doc.tercero.Tfno2 = QLatin1String(c.tfno2);
        m_doc.tercero.Movil = QLatin1String(c.movil);
        const std::vector<Texto> t = imprimeUna();
        const Texto* rotulo = busca(t, QStringLiteral("Tfno:"));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->negrita);
        if (c.texto) {
            const Texto* v = busca(t, QLatin1String(c.texto));
            ASSERT_NE(v, nullptr);
            EXPECT_FALSE(v->negrita);
            // Same height as the caption, and 9 + 6 = 15 characters, or 1500 twips, to the right
            // of the 1 cm margin.
            EXPECT_NEAR(v->y, rotulo->y, 1);
            // Past "Cliente: " and "Tfno: ".
            EXPECT_NEAR(v->x, cm(1) + 9 * kCar + 6 * kCar, 1);
        } else {
            // With no telephones, nothing may stand on the caption's line to its right.
            for (const Texto& e : t)
                EXPECT_FALSE(std::abs(e.y - rotulo->y) < 1 && e.x > rotulo->x) << e.texto.toStdString();
        }
    }

    // The block caption shares its top with the first line, in regular weight.
    const std::vector<Texto> t = textosDe(m_impresora.grabacion().documentos().back());
    // These are the texts of the last case, still in the recording. The caption takes 9 characters
    // with its blank, so the client's lines begin 900 twips after it.
    const Texto* bloque = busca(t, QStringLiteral("Cliente:"));
    const Texto* nombre = busca(t, QStringLiteral("Nombre:"));
    ASSERT_NE(bloque, nullptr);
    ASSERT_NE(nombre, nullptr);
    EXPECT_FALSE(bloque->negrita);
    EXPECT_NEAR(bloque->x, cm(1), 1);
    EXPECT_NEAR(bloque->y, cm(4), 1);
    EXPECT_NEAR(nombre->y, bloque->y, 1);
    EXPECT_NEAR(nombre->x, cm(1) + 9 * kCar, 1);

    // Changed in memory only, which is enough because imprimeUna passes m_d itself.
    for (const char* c : {"chNombre", "chDireccion", "chPoblacion", "chProvincia", "chCif", "chTfno"})
        m_d.fijaMarca(QLatin1String(c), false);
    m_impresora.grabacion().borra();
    const std::vector<Texto> solo = imprimeUna();
    // Above the device block, which starts at 7.5 cm, only the block caption may be left. The one
    // twip taken off keeps rounding from counting the first device line as part of the client.
    for (const Texto& e : solo)
        EXPECT_FALSE(e.y < cm(7.5) - 1 && e.texto != QStringLiteral("Cliente:")) << e.texto.toStdString();
}

TEST_F(ImpresionResguardo, LineasDelAparatoYTextosLargos) {
    m_doc.reparacion.NSerie = QStringLiteral("SN9");
    m_doc.reparacion.marca = QStringLiteral("Fagor");
    m_doc.reparacion.Modelo = QStringLiteral("F-12");
    m_doc.reparacion.Descripcion = QStringLiteral("No centrifuga");
    m_doc.reparacion.Accesorios = QStringLiteral("Manguera");
    const std::vector<Texto> t = imprimeUna();
    // Left edge and top of the device block with the default settings; the rows below are counted
    // from this top.
    const double h = cm(1), top = cm(7.5);

    const Texto* fecha = busca(t, QStringLiteral("10/05/2026"));
    const Texto* numero = busca(t, QStringLiteral("37"));
    ASSERT_NE(fecha, nullptr);
    ASSERT_NE(numero, nullptr);
    EXPECT_NEAR(busca(t, QStringLiteral("Fecha entrada:"))->y, top, 1);
    // "Fecha entrada: " is 15 characters. The date's 10 and ten blanks make the 20 before the next
    // caption, and "Nº Reparación: " is 15 more, so the number stands 50 characters, 5000 twips,
    // from the left edge.
    EXPECT_NEAR(fecha->x, h + 15 * kCar, 1);
    EXPECT_NEAR(busca(t, QStringLiteral("Nº Reparación:"))->x, h + 15 * kCar + 20 * kCar, 1);
    EXPECT_NEAR(numero->x, h + 15 * kCar + 20 * kCar + 15 * kCar, 1);

    // No type: the serial stands where it would after "Tipo: " and ten blanks.
    EXPECT_EQ(busca(t, QStringLiteral("Tipo:")), nullptr);
    // "Tipo: " is 6 characters and ten blanks follow, which gives 16 even though that caption is
    // not printed: a missing type does not pull the serial number to the left.
    const Texto* serie = busca(t, QStringLiteral("N.S.:"));
    ASSERT_NE(serie, nullptr);
    EXPECT_NEAR(serie->x, h + 16 * kCar, 1);
    EXPECT_NEAR(serie->y, top + kLinea, 1);
    EXPECT_NEAR(busca(t, QStringLiteral("SN9"))->x, h + 16 * kCar + 5 * kCar, 1) << "no blank after this caption";
    const Texto* modelo = busca(t, QStringLiteral("F-12"));
    ASSERT_NE(modelo, nullptr);
    EXPECT_NEAR(busca(t, QStringLiteral("Marca:"))->y, top + 2 * kLinea, 1);
    // "Marca: Fagor" is 12 characters, ten blanks make 22, and "Modelo: " adds 8.
    EXPECT_NEAR(modelo->x, h + 22 * kCar + 8 * kCar, 1) << "\"Marca: Fagor\", ten blanks, \"Modelo: \"";

    // An empty line, the fault, an empty line, (no repair), an empty line, accessories.
    const Texto* averia = busca(t, QStringLiteral("No centrifuga"));
    ASSERT_NE(averia, nullptr);
    // Rows from the top: date 0, serial 1, make 2, empty 3, fault 4. The missing repair still
    // leaves its empty line, so 5 and 6 are empty and the accessories fall on 7.
    EXPECT_NEAR(averia->y, top + 4 * kLinea, 1);
    EXPECT_NEAR(averia->x, h + 8 * kCar, 1);
    EXPECT_NEAR(busca(t, QStringLiteral("Manguera"))->y, top + 7 * kLinea, 1);
    EXPECT_NEAR(busca(t, QStringLiteral("Manguera"))->x, h + 12 * kCar, 1);
}

// The block is moved down to 25 cm, where only a few lines fit before the end of the sheet, so the
// text has to go over to another page.
TEST_F(ImpresionResguardo, TextoQuePasaDelPieDeLaPaginaSigueEnOtra) {
    QStringList palabras;
    // Numbered words are all different, so a word lost or skipped at a page break can be named.
    for (int i = 0; i < 600; ++i)
        palabras << QStringLiteral("palabra%1").arg(i);
    m_doc.reparacion.Descripcion = palabras.join(u' ');
    m_r.fija(QStringLiteral("v_averia"), QStringLiteral("25"));
    m_r.fija(QStringLiteral("txtCopias"), QStringLiteral("1"));
    ASSERT_EQ(impresionResguardo::imprime(m_doc, m_r, m_d, true, QImage()), 1);
    const impresion::Documento& d = m_impresora.grabacion().documentos().back();
    ASSERT_GE(d.paginas.size(), 2u);
    const double fondo = 16118;  // printable height of A4
    QStringList impresas;
    for (const Texto& e : textosDe(d)) {
        // Checked on every page, as y is counted from the top of its own sheet: the whole line has
        // to fit, not just its top.
        EXPECT_LE(e.y + kLinea, fondo + 1) << e.texto.toStdString();
        EXPECT_LE(e.x, cm(18)) << e.texto.toStdString();
        impresas << e.texto.split(u' ', Qt::SkipEmptyParts);
    }
    // The words were gathered from the wrapped lines of all the pages, so this fails if a break
    // swallows one.
    for (const QString& p : palabras)
        EXPECT_TRUE(impresas.contains(p)) << p.toStdString();
    const std::vector<Texto> t = textosDe(d);
    // The foot comes after the fault text, so it must have left the first page with it.
    EXPECT_GT(busca(t, resguardo::kPieDefecto)->pagina, 0);
    EXPECT_NE(busca(t, resguardo::kRenunciaDefecto), nullptr);
}

// A line the file does not have takes its default, while a line it has but leaves empty stays
// empty. That is why the text may reach 18 cm with no file or a two-line one, and 19.8 cm when the
// width is there and empty.
TEST_F(ImpresionResguardo, ElResguardoDeDosLineasTieneDisenoCompleto) {
    struct Caso {
        const char* nombre;
        const char* fichero;  // nullptr: none
        double derecha;       // cm the fault text may reach
    };
    const QString largo = QStringLiteral(
        "El aparato no enciende y huele a quemado cerca del enchufe trasero; el cliente dice que saltó el "
        "diferencial de la casa dos veces antes de traerlo al taller");
    m_doc.reparacion.Descripcion = largo;
    // A file saved from the two-line one: every size empty.
    const QByteArray vacio = QByteArray("R\r\nP\r\n") + QByteArray("\r\n").repeated(22) + QByteArray("1\r\n");
    // The third file has 2 + 22 + 1 = 25 lines: the two texts, 22 empty values and one copy. Its
    // bytes belong to vacio, which must outlive the loop because the case holds a bare pointer.
    for (const Caso& c : {Caso{"sin fichero", nullptr, 18}, Caso{"dos líneas", "Renuncio.\r\nGarantía.\r\n", 18},
                          Caso{"ancho vacío", vacio.constData(), 19.8}}) {
        SCOPED_TRACE(c.nombre);
        // Takes away what the case before wrote. The result is not checked because there may be no
        // file yet.
        QFile::remove(prueba::ruta(resguardo::kFichero));
        if (c.fichero) {
            ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, QByteArray(c.fichero)));
        }
        m_impresora.grabacion().borra();
        const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, false);
        ASSERT_EQ(r.trabajos, 1);
        QStringList lineas;
        for (const Texto& e : textosDe(m_impresora.grabacion().documentos().back())) {
            // Keeps only the pieces of the fault text. The least length matters because a lone
            // blank trims to an empty string, which any text contains.
            if (!largo.contains(e.texto.trimmed()) || e.texto.size() < 3)
                continue;
            lineas << e.texto.trimmed();
            // The width counts the blank kept at the end of a wrapped line, so that blank has to
            // fit as well.
            EXPECT_LE(e.x + e.texto.size() * kCar, cm(c.derecha) + 1) << e.texto.toStdString();
        }
        EXPECT_GE(lineas.size(), 2);
        EXPECT_LE(lineas.size(), 3) << lineas.join(u'|').toStdString();
        // Joining the pieces with one blank gives back the original, so lines were broken only
        // between words and none was lost or repeated.
        EXPECT_EQ(lineas.join(u' '), largo);
    }
    // The file is still the one from the last case, so this reads the empty width back.
    const resguardo::Resguardo r = resguardo::Lee_Resguardo();
    EXPECT_EQ(r.valor(QStringLiteral("ancho_averia")), QString()) << "a box the file holds empty stays empty";
}

TEST_F(ImpresionResguardo, EmpresaEnCentimetrosEnterosConSusLineas) {
    struct Caso {
        const char* h;
        const char* v;
        double x, y;
    };
    m_r.fija(QStringLiteral("resEmpresa"), QStringLiteral("Taller Sol\r\nC/ Luna, 2\r\nSegovia"));
    // Both positions are rounded to whole centimetres, with halves to the even one: 2.6 goes to 3,
    // 2.5 to 2, 3.5 to 4 and 0.4 to 0.
    for (const Caso& c : {Caso{"2.4", "1.6", 2, 2}, Caso{"2.6", "2.5", 3, 2}, Caso{"3.5", "0.4", 4, 0}}) {
        SCOPED_TRACE(c.h);
        m_impresora.grabacion().borra();
        m_r.fija(QStringLiteral("h_empresa"), QLatin1String(c.h));
        m_r.fija(QStringLiteral("v_empresa"), QLatin1String(c.v));
        const std::vector<Texto> t = imprimeUna();
        int i = 0;
        for (const char* l : {"Taller Sol", "C/ Luna, 2", "Segovia"}) {
            const Texto* e = busca(t, QLatin1String(l));
            ASSERT_NE(e, nullptr);
            EXPECT_NEAR(e->x, cm(c.x), 1);
            // Each line of the company text is its own operation, one line height below the one
            // before. GoogleTest evaluates the argument once, so i moves on by one a turn.
            EXPECT_NEAR(e->y, cm(c.y) + i++ * kLinea, 1);
            EXPECT_FALSE(e->negrita);
        }
    }
}

TEST_F(ImpresionResguardo, ElClienteSeRefrescaDeSuFichaPorNombre) {
    {
        // The inner block ends the life of this connection object before any receipt is printed.
        db::Base v = ventas();
        // The apostrophe in the name is on purpose: looking the client up by name has to cope with
        // a quote inside it. The empty second telephone leaves "600/700" to be printed.
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle, \"Población\", Provincia, "
                                             "CPostal, DNI, Tfno1, Tfno2, Movil) VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              {QStringLiteral("Luis O'Neill"), QStringLiteral("Av. Sol 3"), QStringLiteral("Getafe"),
                               QStringLiteral("Madrid"), QStringLiteral("28901"), QStringLiteral("X1"),
                               QStringLiteral("600"), QString(), QStringLiteral("700")}))
            << v.ultimoError().toStdString();
    }
    struct Caso {
        const char* nombre;      // the client box
        const char* aplicado;    // whose data the document holds
        const char* calle;       // printed
        const char* telefonos;
    };
    // The client's record is used only when the name in the box differs from the one applied and
    // is found. Not found, equal or empty, the document keeps its data: in the third case the
    // record says "Av. Sol 3", yet "C/ Mayor, 1" is printed.
    for (const Caso& c : {Caso{"Luis O'Neill", "Ana Pérez", "Av. Sol 3", "600/700"},
                          Caso{"Nadie", "Ana Pérez", "C/ Mayor, 1", "910000001"},
                          Caso{"Luis O'Neill", "Luis O'Neill", "C/ Mayor, 1", "910000001"},
                          Caso{"", "Ana Pérez", "C/ Mayor, 1", "910000001"}}) {
        SCOPED_TRACE(c.nombre);
        // A copy for each case, because printing writes the refreshed data into the document it is
        // given, as the check on doc.tercero.Calle shows.
        documentos::Documento doc = m_doc;
        doc.tercero.Nombre = QString::fromUtf8(c.nombre);
        doc.clienteAplicado = QString::fromUtf8(c.aplicado);
        m_impresora.grabacion().borra();
        ASSERT_EQ(impresionResguardo::Imprime_Resguardo(doc, false).trabajos, 1);
        const std::vector<Texto> t = textosDe(m_impresora.grabacion().documentos().back());
        EXPECT_EQ(doc.tercero.Calle, QString::fromUtf8(c.calle));
        EXPECT_NE(busca(t, QString::fromUtf8(c.calle)), nullptr);
        EXPECT_NE(busca(t, QString::fromUtf8(c.telefonos)), nullptr);
        if (*c.nombre) {
            EXPECT_NE(busca(t, QString::fromUtf8(c.nombre)), nullptr) << "the name is the client box's";
        }
    }
}

TEST_F(ImpresionResguardo, SinFicheroDeClientesImprimeLoQueTieneYLoDice) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    documentos::Documento doc = m_doc;
    // Differs from clienteAplicado, so printing does try to read the client and finds the file
    // gone.
    doc.tercero.Nombre = QStringLiteral("Otro");
    const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(doc, false);
    EXPECT_EQ(r.trabajos, 1);
    EXPECT_TRUE(r.aviso.contains(QStringLiteral("el resguardo lleva los que tiene el documento"))) << r.aviso.toStdString();
    EXPECT_EQ(doc.tercero.Calle, m_doc.tercero.Calle);
    // The name applied stays the old one, so the document does not pass for refreshed after a
    // lookup that failed.
    EXPECT_EQ(doc.clienteAplicado, m_doc.clienteAplicado);
    EXPECT_NE(busca(textosDe(m_impresora.grabacion().documentos().back()), QStringLiteral("Otro")), nullptr);
}

TEST_F(ImpresionResguardo, SinDisenoDeReparacionesSeImprimeYSeDice) {
    ASSERT_TRUE(QFile::remove(prueba::ruta(impresionResguardo::kDisenoReparaciones)));
    // ModeloConfImp.ini goes too, so neither the saved layout nor that file is there to read. The
    // receipt must still have its block caption and its foot.
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("ModeloConfImp.ini"))));
    const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, false);
    EXPECT_EQ(r.trabajos, 1);
    EXPECT_TRUE(r.aviso.contains(impresionResguardo::kDisenoReparaciones)) << r.aviso.toStdString();
    const std::vector<Texto> t = textosDe(m_impresora.grabacion().documentos().back());
    EXPECT_NE(busca(t, QStringLiteral("Cliente:")), nullptr);
    EXPECT_NE(busca(t, resguardo::kPieDefecto), nullptr);
}

// A value of the repair-order layout out of its range prints every copy
// as it always did, and the window says once which file, section and
// line hold it.
TEST_F(ImpresionResguardo, UnValorFueraDeRangoDelDisenoSeDiceUnaVezPorTodasLasCopias) {
    QStringList lineas = resguardo::valoresDefecto();
    // Two copies, so that a notice given for each copy would show up as two messages.
    lineas.back() = QStringLiteral("2");
    ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
    const QString fichero = impresionResguardo::kDisenoReparaciones;
    // A first run with values in range gives the dump to compare with, and shows that such a
    // layout brings no message.
    prueba::escribeLineasDiseno(fichero, prueba::kEnRango);
    entorno::dialogos().reinicia();
    entorno::dialogos().responde(2);
    ASSERT_TRUE(impresionResguardo::ordenResguardo(m_doc));
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).empty());
    ASSERT_EQ(m_impresora.grabacion().documentos().size(), 2u);
    const QStringList antes = m_impresora.volcado();

    prueba::escribeLineasDiseno(fichero, prueba::kFueraDeRango);
    m_impresora.grabacion().borra();
    entorno::dialogos().reinicia();
    entorno::dialogos().responde(2);
    ASSERT_TRUE(impresionResguardo::ordenResguardo(m_doc));
    // The values out of range must not change anything on paper, only add the message.
    EXPECT_EQ(m_impresora.volcado(), antes);
    const std::vector<ui::Llamada> mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    // The notices for the several lines come in one window, one under another, not in a window
    // each.
    EXPECT_EQ(mensajes[0].texto, prueba::avisosFueraDeRango(fichero).join(u'\n'));
}

// Answer 1 prints with the waiver, 2 prints without it, and 3 and 0 print nothing. The return
// value tells whether the order went on to print.
TEST_F(ImpresionResguardo, LaOrdenPreguntaYSiNoOCancelar) {
    struct Caso {
        int respuesta;
        bool imprime;
        bool renuncia;
    };
    for (const Caso& c : {Caso{1, true, true}, Caso{2, true, false}, Caso{3, false, false}, Caso{0, false, false}}) {
        SCOPED_TRACE(c.respuesta);
        m_impresora.grabacion().borra();
        entorno::dialogos().reinicia();
        entorno::dialogos().responde(c.respuesta);
        EXPECT_EQ(impresionResguardo::ordenResguardo(m_doc), c.imprime);
        const auto preguntas = entorno::dialogos().de(ui::Clase::TresOpciones);
        // ASSERT, because the next lines read the first question and there must be one.
        ASSERT_EQ(preguntas.size(), 1u);
        EXPECT_EQ(preguntas[0].texto, QStringLiteral("¿Renuncia el cliente al presupuesto previo?"));
        EXPECT_EQ(preguntas[0].titulo, QStringLiteral("Atención"));
        const auto& docs = m_impresora.grabacion().documentos();
        ASSERT_EQ(docs.size(), c.imprime ? 1u : 0u);
        if (c.imprime) {
            EXPECT_EQ(busca(textosDe(docs[0]), resguardo::kRenunciaDefecto) != nullptr, c.renuncia);
        }
        EXPECT_EQ(entorno::dialogos().de(ui::Clase::Mensaje).size(), 0u);
    }
}

TEST_F(ImpresionResguardo, UnaImpresoraQueFallaSeDice) {
    // The job is composed but its delivery fails. ordenResguardo still returns true, so true means
    // the user chose to print, not that paper came out; the failure is told in the window.
    m_impresora.grabacion().fallaEntregas(true);
    entorno::dialogos().responde(2);
    EXPECT_TRUE(impresionResguardo::ordenResguardo(m_doc));
    EXPECT_TRUE(entorno::dialogos().seMostro(QStringLiteral("No se ha podido imprimir el resguardo: la impresora no responde")));
}

// The receipt as a PDF file: its texts where a client reads them. With
// OSTREVANE_PDF_RESGUARDO set, the file is also copied there to be looked at.
TEST_F(ImpresionResguardo, EnPdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QImage logo(120, 60, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    ASSERT_TRUE(logo.save(prueba::ruta(QStringLiteral("logo.png"))));
    QStringList lineas = resguardo::valoresDefecto();
    // In the file the logo's name is at index 4 and the company text at index 9. The company's
    // lines share one line of the file, with ^ between them.
    lineas[4] = QStringLiteral("logo.png");
    lineas[9] = QStringLiteral("TALLER ELECTRO SOL^C/ Luna, 2 - 40001 Segovia^Tfno. 921 000 000");
    ASSERT_TRUE(prueba::escribeFichero(resguardo::kFichero, (lineas.join("\r\n") + "\r\n").toUtf8()));
    m_doc.reparacion.Tipo = QStringLiteral("Lavadora");
    m_doc.reparacion.NSerie = QStringLiteral("LV-2291");
    m_doc.reparacion.marca = QStringLiteral("Fagor");
    m_doc.reparacion.Modelo = QStringLiteral("F-1200");
    m_doc.reparacion.Descripcion =
        QStringLiteral("No centrifuga y hace ruido al girar el tambor; a veces se para a mitad de programa.");
    m_doc.reparacion.Reparacion = QStringLiteral("Revisar rodamientos y motor.");
    m_doc.reparacion.Accesorios = QStringLiteral("Manguera de desagüe");

    const QString ruta = prueba::ruta(QStringLiteral("resguardo.pdf"));
    // The recording printer is replaced by the Qt one. usaFicheroPdf works on whichever printer is
    // current, so it has to come after this.
    auto anterior = impresion::instalaImpresora(impresion::qtDePrueba());
    impresion::impresora().usaFicheroPdf(ruta);
    const impresionResguardo::Resultado r = impresionResguardo::Imprime_Resguardo(m_doc, true);
    // Put back before the first ASSERT that follows: a failing ASSERT leaves the test at once, and
    // the Qt printer would stay installed.
    impresion::instalaImpresora(std::move(anterior));
    ASSERT_EQ(r.trabajos, 1);
    ASSERT_TRUE(QFile::exists(ruta));
    const QString texto = prueba::textoDePdf(pdftotext, ruta, "OSTREVANE_PDF_RESGUARDO");
    // Only the presence of the texts is checked here, not their places. The waiver was asked for,
    // so the receipt has room to sign as well as the foot.
    for (const char* t : {"TALLER ELECTRO SOL", "Nombre:", "Ana Pérez", "Alcalá", "28801 Madrid", "Fecha entrada:",
                          "10/05/2026", "Nº Reparación:", "37", "Lavadora", "LV-2291", "Manguera de desagüe",
                          "FIRMA CONFORME", "GARANTIA DE TRES MESES"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

}  // namespace
