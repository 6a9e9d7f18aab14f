// The full-page print run: layout names, style tests, the table height
// rule, the party printed, the purchase question, and the faults it must
// not repeat (a mixed address, the wrong party table, a job sent with a
// step missing, a row that never fits, a second run meanwhile).

#include "core/basico/fuentes_impresion.h"
#include "core/dialogos/frmYesNoMem.h"
#include "documents/impresion/bloques_impresion.h"
#include "documents/diseno/fichero_diseno.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "tests/common/entorno_prueba.h"
#include "tests/common/textos_montados.h"
#include "tests/documents/impresion_prueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QImage>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace impresionDocumento;

namespace {

// Runs the print code against a recording printer and checks what reaches the paper: texts, their
// order and place, pages, notices and refusals. A typical case writes a layout with disena, builds
// a document with factura, prints it with imprime, then reads textos() or the operations in
// entregados(). The fixture's printer keeps its recording between prints, so a test that prints
// several cases clears grabacion() before counting. imprime returns success, an error text and a
// notice in a Resultado, while Imprimir is the window's print, which also shows messages and asks
// questions. The first tests need no printer and check the small text helpers alone.
class Impresion : public prueba::Impresion {};

// A repair order's appliance, its fault and the repair to be done.
void aparato(documentos::Documento& d, const QString& averia, const QString& reparacion) {
    // These texts are matched again word for word in the table of fixed texts of
    // ElModeloNoMontaUnBloqueSobreOtro, so a change here has to be made there too. RMA is left as
    // it was; the caller sets it when needed.
    d.reparacion.Tipo = QStringLiteral("Lavadora");
    d.reparacion.marca = QStringLiteral("Marca de prueba");
    d.reparacion.Modelo = QStringLiteral("WAE-2448");
    d.reparacion.NSerie = QStringLiteral("SN-0011223344");
    d.reparacion.Descripcion = averia;
    d.reparacion.Accesorios = QStringLiteral("Manguera y tapa");
    d.reparacion.Reparacion = reparacion;
}

// The name is ConfImp, the type, the series without its outer blanks, and .ini: type Fact with
// series " A " gives ConfImpFactA.ini. A blank series adds nothing. A series that would change the
// path, such as "a/b" or "..", gives an empty name instead of a file elsewhere.
TEST(NombreDiseno, SeFormaConTipoYSerieSinBlancos) {
    struct Caso {
        const char *tipo, *serie, *fichero;
    };
    const Caso casos[] = {
        {"Fact", " A ", "ConfImpFactA.ini"}, {"Fact", "", "ConfImpFact.ini"},  {"Reps", "B", "ConfImpRepsB.ini"},
        {"Compras", "  ", "ConfImpCompras.ini"}, {"Fact", "a/b", ""},          {"Fact", "..", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ficheroDiseno(QString::fromUtf8(c.tipo), QString::fromUtf8(c.serie)), QString::fromUtf8(c.fichero))
            << c.tipo << "|" << c.serie;
}

// The whole text must match, capitals included: "pre-impreso" is not the preprinted style, and
// "Recuadros Sin Sombra" is no box style although it starts with the same word. The smoothed style
// counts as a box style as well, so code that tells the two apart has to ask for the smoothed one.
TEST(EstilosImpresion, SeComparanExactamente) {
    struct Caso {
        const char* estilo;
        bool recuadro, suavizado, preimpreso;
    };
    const Caso casos[] = {
        {"Recuadros Sombreados", true, false, false}, {"Recuadros Sin Sombra", false, false, false},
        {"Recuadros Suavizados", true, true, false},  {"Pre-Impreso", false, false, true},
        {"pre-impreso", false, false, false},         {"", false, false, false},
    };
    for (const Caso& c : casos) {
        const QString e = QString::fromUtf8(c.estilo);
        EXPECT_EQ(Es_Recuadro(e), c.recuadro) << c.estilo;
        EXPECT_EQ(Es_Recuadro_Suavizado(e), c.suavizado) << c.estilo;
        EXPECT_EQ(Es_Preimpreso(e), c.preimpreso) << c.estilo;
    }
}

// A document's own number text wins and takes no series, so "T-7" stays "T-7" even with series A
// printed. With no such text, 125 and series A give "125 A". An empty series still leaves the
// separating blank, "125 ", and the comparison holds that blank in place.
TEST(NumeroImpreso, LaSerieSoloTrasUnNumeroDeSerieImpresa) {
    struct Caso {
        qint64 numero;
        const char *texto, *serie;
        bool impresa;
        const char* esperado;
    };
    const Caso casos[] = {
        {125, "", "A", true, "125 A"}, {125, "", "A", false, "125"}, {125, "T-7", "A", true, "T-7"},
        {125, "", "", true, "125 "},
    };
    for (const Caso& c : casos) {
        // A new document for each case keeps the number text of one from reaching the next.
        documentos::Documento d;
        d.numero = c.numero;
        d.numeroTexto = QString::fromUtf8(c.texto);
        d.serie = QString::fromUtf8(c.serie);
        EXPECT_EQ(numeroImpreso(d, c.impresa), QString::fromUtf8(c.esperado)) << c.esperado;
    }
}

// The bar goes between the numbers that exist, so an empty first, middle or last one leaves no
// doubled or loose bar: "91", "" and "600" give "91/600". Three empty numbers give an empty text.
TEST(Telefonos, SeUnenConBarraSinBlancos) {
    struct Caso {
        const char *t1, *t2, *movil, *esperado;
    };
    const Caso casos[] = {
        {"91", "92", "600", "91/92/600"}, {"", "92", "600", "92/600"}, {"91", "", "600", "91/600"},
        {"91", "", "", "91"},             {"", "", "600", "600"},      {"", "", "", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(telefonos(QString::fromUtf8(c.t1), QString::fromUtf8(c.t2), QString::fromUtf8(c.movil)),
                  QString::fromUtf8(c.esperado));
}

// The limit is strict: a txtLinAlto of exactly 0.5 cm means no tables and 0.51 means tables. An
// empty height counts as no tables too. The blocks outside the tables must print in all three
// cases.
TEST_F(Impresion, ElAltoDeTablaDecideSiHayTablas) {
    struct Caso {
        const char* alto;
        bool tablas;
    };
    for (const Caso& c : {Caso{"0.5", false}, Caso{"0.51", true}, Caso{"", false}}) {
        // Without this the texts of the case before would still be in the recording, and both the
        // search for "Concepto" and the count of one FACTURA would read two prints at once.
        m_impresora.grabacion().borra();
        disena(QStringLiteral("ConfImpFact.ini"), {{QStringLiteral("txtLinAlto"), QString::fromUtf8(c.alto)}});
        // No rows: no table of 0.51 cm holds one.
        const Resultado r = imprime(factura(0));
        ASSERT_TRUE(r) << r.mensaje.toStdString();
        const QStringList t = textos();
        EXPECT_TRUE(t.contains(QStringLiteral("FACTURA"))) << c.alto;
        EXPECT_TRUE(t.contains(QStringLiteral("Cliente de prueba"))) << "the blocks print either way";
        EXPECT_EQ(t.contains(QStringLiteral("Concepto")), c.tablas) << c.alto;
        EXPECT_EQ(t.count(QStringLiteral("FACTURA")), 1) << "blocks printed once";
    }
}

// The subtotals belong to documents holding both articles and labour. With one of the two missing,
// the expected list has just the row text, so a stray "TOTAL Concepto" or "TOTAL Mano de Obra"
// fails the comparison as surely as a wrong order does.
TEST_F(Impresion, ElOrdenDeLasTablasSigueLaPosicionDeLaManoDeObra) {
    struct Caso {
        const char* que;
        const char* posicion;  // optMostrarMObra: 0 at the start, 1 at the end
        int lineas, obra;
        QStringList orden;  // the table texts, in print order
    };
    const Caso casos[] = {
        {"labour at the end", "1", 1, 1, {"Artículo número 1", "TOTAL Concepto", "Revisión 1", "TOTAL Mano de Obra"}},
        {"labour at the start", "0", 1, 1, {"Revisión 1", "TOTAL Mano de Obra", "Artículo número 1", "TOTAL Concepto"}},
        {"labour only, at the end", "1", 0, 1, {"Revisión 1"}},
        {"labour only, at the start", "0", 0, 1, {"Revisión 1"}},
        {"articles only", "1", 1, 0, {"Artículo número 1"}},
        {"articles only, labour at the start", "0", 1, 0, {"Artículo número 1"}},
    };
    const QStringList buscados = {"Artículo número 1", "TOTAL Concepto", "Revisión 1", "TOTAL Mano de Obra"};
    for (const Caso& c : casos) {
        m_impresora.grabacion().borra();
        disena(QStringLiteral("ConfImpFact.ini"), {{QStringLiteral("optMostrarMObra"), QString::fromUtf8(c.posicion)}});
        ASSERT_TRUE(imprime(factura(c.lineas, c.obra))) << c.que;
        // Keeps the printed order but drops the texts that are not searched for, so headings,
        // amounts and blocks can change without touching the expected lists.
        QStringList orden;
        for (const QString& t : textos())
            if (buscados.contains(t))
                orden << t;
        EXPECT_EQ(orden, c.orden) << c.que;
        EXPECT_EQ(textos().count(QStringLiteral("FACTURA")), 1) << c.que << ": the blocks once on one page";
    }
}

// A part under warranty at 0.00 with labour: the labour table continues
// below the article rows, with no second set of blocks over them.
TEST_F(Impresion, LineasACeroConManoDeObraNoRepitenLosBloques) {
    for (const char* posicion : {"0", "1"}) {
        m_impresora.grabacion().borra();
        disena(QStringLiteral("ConfImpFact.ini"), {{QStringLiteral("optMostrarMObra"), QString::fromUtf8(posicion)}});
        documentos::Documento d = factura(1, 1);
        // Both the price and the line total go to zero, and totales runs afterwards so the
        // document's sums agree with the changed line. Labour is then the part that still has an
        // amount.
        d.lineas[0].precio = QStringLiteral("0.00");
        d.lineas[0].total = QStringLiteral("0.00");
        totales(d);
        ASSERT_TRUE(imprime(d)) << posicion;
        const QStringList t = textos();
        EXPECT_TRUE(t.contains(QStringLiteral("Artículo número 1"))) << posicion;
        EXPECT_TRUE(t.contains(QStringLiteral("Revisión 1"))) << posicion;
        EXPECT_EQ(t.count(QStringLiteral("FACTURA")), 1) << posicion << ": the blocks once";
        EXPECT_EQ(t.count(QStringLiteral("Cliente de prueba")), 2) << posicion << ": client printed once (two passes)";
        ASSERT_EQ(entregados().size(), 1u);
        EXPECT_EQ(entregados().front().paginas.size(), 1u) << posicion;
    }
}

// A layout file that ends after section 6 takes "Mostrar al Inicio" from
// the completion step; an invoice without labour still prints its lines.
TEST_F(Impresion, UnDisenoAntiguoConLaManoDeObraAlInicioImprimeLaFactura) {
    QString modelo = ficheros::leeTexto(prueba::ruta(QStringLiteral("ModeloConfImp.ini")));
    modelo.truncate(modelo.indexOf(QStringLiteral("[*7*]")));
    ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), modelo.toUtf8()));
    // Checks the premise before printing: once loaded, the shortened file must give index 0,
    // labour at the start. With another value the test would pass without trying the case it is
    // for.
    ASSERT_EQ(diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpFact.ini")).indice(QStringLiteral("optMostrarMObra")), 0);
    const Resultado r = imprime(factura(2, 0));
    ASSERT_TRUE(r) << r.mensaje.toStdString();
    const QStringList t = textos();
    for (const char* texto : {"FACTURA", "Cliente de prueba", "Concepto", "Artículo número 1", "Artículo número 2"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(t.count(QStringLiteral("FACTURA")), 1);
}

TEST_F(Impresion, UnPresupuestoDeUnaCarpetaNuevaSeTitulaPresupuesto) {
    // The quote has no layout file of its own at this point. If one existed, the title checked
    // below could come from it and not from what the program supplies for this type in a new
    // folder.
    ASSERT_FALSE(QFile::exists(prueba::ruta(QStringLiteral("ConfImpPres.ini"))));
    documentos::Documento d = factura();
    d.tipo = documentos::Tipo::Pres;
    d.Corrector = 0;
    ASSERT_TRUE(imprime(d));
    const QStringList t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("PRESUPUESTO")));
    EXPECT_FALSE(t.contains(QStringLiteral("FACTURA")));
}

// A layout file that is not a complete layout prints nothing and says
// which file and how to mend it; a document is never marked printed on it.
TEST_F(Impresion, UnDisenoDanadoNoSeImprime) {
    const QString modelo = ficheros::leeTexto(prueba::ruta(QStringLiteral("ModeloConfImp.ini")));
    QByteArray binario;
    // Repeatable noise without a random source. As 37 is odd, the formula goes through all 256
    // byte values, zero included, before it repeats: the first bytes are 11, 48 and 85, and 3000
    // bytes make more than eleven rounds.
    for (int i = 0; i < 3000; ++i)
        binario.append(char((i * 37 + 11) % 256));
    struct Caso {
        const char* que;
        QByteArray datos;
    };
    // Each case breaks one thing. The long line puts 5000 letters just before section 2 and leaves
    // the rest of the model whole, so the length alone must be enough to refuse it. The last case
    // is one byte over kMaxBytes, the smallest size past the limit.
    const Caso casos[] = {
        {"empty", QByteArray()},
        {"cut after section 4", modelo.left(modelo.indexOf(QStringLiteral("[*5*]"))).toUtf8()},
        {"cut inside section 2", modelo.left(modelo.indexOf(QStringLiteral("Fecha:"))).toUtf8()},
        {"binary", binario},
        {"a line longer than any caption", (modelo.left(modelo.indexOf(QStringLiteral("[*2*]"))) +
                                            QString(5000, u'x') + modelo.mid(modelo.indexOf(QStringLiteral("[*2*]"))))
                                               .toUtf8()},
        {"too large", QByteArray(int(diseno::kMaxBytes) + 1, '\r')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Each turn overwrites the same ConfImpFact.ini, so the damaged file of one case never
        // mixes with the next, and the restore after the loop starts from the last of them.
        ASSERT_TRUE(prueba::escribeFichero(QStringLiteral("ConfImpFact.ini"), c.datos));
        m_impresora.grabacion().borra();
        const Resultado r = imprime(factura());
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.mensaje.contains(QStringLiteral("ConfImpFact.ini"))) << r.mensaje.toStdString();
        EXPECT_TRUE(r.mensaje.contains(QStringLiteral("\"Restaurar configuración de impresión inicial\"")))
            << r.mensaje.toStdString();
        EXPECT_TRUE(entregados().empty());
    }
    // Restored, it prints again.
    ASSERT_TRUE(QFile::copy(entorno::fuente(QStringLiteral("share/ConfImp.ini")), prueba::ruta(QStringLiteral("ConfImp.ini"))));
    ASSERT_TRUE(diseno::Restaura_Configuracion_Inicial(QStringLiteral("ConfImpFact.ini")));
    EXPECT_TRUE(imprime(factura()));
}

// The layouts we ship print a typical invoice, repair order and delivery
// note (sixty lines over two sheets, a payment schedule, remarks, a long
// client name) with no text over another.
TEST_F(Impresion, LosDisenosQueSeEnvianNoMontanUnTextoSobreOtro) {
    for (const documentos::Tipo tipo : {documentos::Tipo::Fact, documentos::Tipo::Reps, documentos::Tipo::Alb}) {
        m_impresora.grabacion().borra();
        // Sixty articles and two labour rows force a second sheet, so overlaps are looked for on
        // continuation pages as well as on the first.
        documentos::Documento d = factura(60, 2);
        d.tipo = tipo;
        d.tercero.Nombre = QStringLiteral("Comercial de Electrodomésticos y Reparaciones del Sureste, S.L.");
        // Keeps the applied client equal to the new name, so the document's own address still
        // belongs to it. UnNombreSinFichaSeImprimeSinLaDireccionAnterior changes the name alone,
        // and there the address is dropped.
        d.clienteAplicado = d.tercero.Nombre;
        d.formaPago = QStringLiteral("Recibo domiciliado a 30, 60 y 90 días");
        d.cuenta = QStringLiteral("ES12 3456 7890 1234 5678 9012");
        d.calendario.cobros = {{QStringLiteral("02/03/2026"), QStringLiteral("Caja"), 100}};
        // Three due dates of 400 beside one payment of 100 make the schedule several rows deep,
        // which is where the closing blocks are likeliest to run into each other.
        d.calendario.vencimientos = {{QStringLiteral("01/04/2026"), 400},
                                     {QStringLiteral("01/05/2026"), 400},
                                     {QStringLiteral("01/06/2026"), 400}};
        d.observaciones = QStringLiteral("Gracias por su confianza.\r\nGarantía de tres años en piezas y mano de obra.");
        if (tipo == documentos::Tipo::Reps)
            aparato(d, QStringLiteral("No centrifuga y hace ruido al final del lavado."),
                    QStringLiteral("Cambio de rodamientos y retén del tambor."));
        const Resultado r = imprime(d);
        ASSERT_TRUE(r) << r.mensaje.toStdString();
        // An empty notice matters as much as the overlap checks: a block cut short to avoid its
        // neighbour would leave no text over another, but it would be told here.
        EXPECT_TRUE(r.aviso.isEmpty()) << d.codigoTipo().toStdString() << ": " << r.aviso.toStdString();
        ASSERT_EQ(entregados().size(), 1u);
        EXPECT_GE(entregados()[0].paginas.size(), 2u) << "sixty lines take more than a sheet";
        EXPECT_EQ(prueba::textosMontados(entregados()[0]), QStringList()) << d.codigoTipo().toStdString();
        EXPECT_EQ(prueba::textosSobreRayas(entregados()[0]), QStringList()) << d.codigoTipo().toStdString();
    }
}

// The shipped model gives every block its own room: a repair order with a
// four-line fault, accessories, a two-line repair and an RMA prints no
// block over another, nor over the table's caption band, and the logo's
// place holds no text.
TEST_F(Impresion, ElModeloNoMontaUnBloqueSobreOtro) {
    documentos::Documento d = factura(2, 1);
    d.tipo = documentos::Tipo::Reps;
    // The words carry a prefix and a number so that a wrapped line can be recognised wherever it
    // breaks: each printed line begins with "averia" or "rep". Thirty and twenty words are what
    // fills four and two lines in the shipped model, which is checked further down.
    QStringList averia, reparacion;
    for (int i = 0; i < 30; ++i)
        averia << QStringLiteral("averia%1").arg(i);
    for (int i = 0; i < 20; ++i)
        reparacion << QStringLiteral("rep%1").arg(i);
    aparato(d, averia.join(u' '), reparacion.join(u' '));
    d.reparacion.RMA = QStringLiteral("RMA-55");
    ASSERT_TRUE(imprime(d));
    ASSERT_EQ(entregados().size(), 1u);
    const std::vector<impresion::Operacion>& ops = entregados().front().paginas.front().operaciones;
    bool ok = false;
    const diseno::ValoresDiseno v = diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpReps.ini"), &ok);
    ASSERT_TRUE(ok);

    struct Caja {
        double x1, y1, x2, y2;
    };
    // The layout holds centimetres and the recorded operations are in twips; everything is
    // compared in twips.
    auto cm = [&v](const char* caja) { return v.numero(QLatin1String(caja)) * impresion::kTwipsPorCm; };
    const Caja tabla{cm("txtLinIniX"), cm("txtLinIniY"), cm("txtLinIniX") + cm("txtLinAncho"),
                     cm("txtLinIniY") + cm("txtLinAlto")};
    // The boxes found on the page, by block name. The table and the logo are entered beforehand
    // from the layout's measures, not from what was printed, so their whole area is reserved even
    // where nothing is drawn in it.
    QMap<QString, Caja> bloques;
    bloques.insert(QStringLiteral("tabla"), tabla);
    bloques.insert(QStringLiteral("logo"), {cm("txtLogoIniH"), cm("txtLogoIniY"), cm("txtLogoIniH") + cm("txtLogoAncho"),
                                            cm("txtLogoIniY") + cm("txtLogoAlto")});
    // Widens a block's box to take in one more piece, or starts the box with the first piece. A
    // box of x 100 to 300 joined by one of 250 to 500 becomes 100 to 500, and the same goes for
    // the heights.
    auto suma = [&bloques](const QString& nombre, const Caja& c) {
        auto i = bloques.find(nombre);
        if (i == bloques.end())
            bloques.insert(nombre, c);
        else
            *i = {std::min(i->x1, c.x1), std::min(i->y1, c.y1), std::max(i->x2, c.x2), std::max(i->y2, c.y2)};
    };
    // A text is placed by its corner and size, while the other operations carry two points. Those
    // points may come in either order, so they are sorted first; a box with its sides swapped
    // would slip through the overlap test.
    auto caja = [](const impresion::Operacion& op) {
        if (op.tipo == impresion::TipoOperacion::Texto)
            return Caja{op.x, op.y, op.x + op.ancho, op.y + op.alto};
        return Caja{std::min(op.x, op.x2), std::min(op.y, op.y2), std::max(op.x, op.x2), std::max(op.y, op.y2)};
    };
    const QStringList empresa = v.texto(QStringLiteral("txtEmpresa")).split(QStringLiteral("\r\n"));
    // Texts that belong to one block by their exact wording, captions and values alike. The
    // accessories count with the fault and the RMA with the repair, as each pair shares one block.
    // A caption changed in the model has to be changed here, or it ends up among the loose texts.
    const QHash<QString, QString> fijos = {
        {"ORDEN DE REPARACIÓN", "título"}, {"Número:", "número"},    {"125", "número"},
        {"Fecha:", "fecha"},                {d.fecha, "fecha"},       {"Tipo:", "tipo"},
        {"Lavadora", "tipo"},               {"Marca:", "marca"},      {"Marca de prueba", "marca"},
        {"Modelo:", "modelo"},              {"WAE-2448", "modelo"},   {"N. Serie:", "serie"},
        {"SN-0011223344", "serie"},         {"Avería:", "avería"},    {"Accesorios entregados:", "avería"},
        {"Manguera y tapa", "avería"},      {"Reparación:", "reparación"}, {"RMA:", "reparación"},
        {"RMA-55", "reparación"},           {v.texto(QStringLiteral("txtPie")).trimmed(), "pie"},
    };
    // The client block runs from its first value to its last, frame included.
    qsizetype primeroCliente = -1, ultimoCliente = -1;
    // Finds the client block by its place in the print order. The start is the first time the name
    // appears, while the end is overwritten at each match and so stays at the last time the
    // telephones appear. If the telephones were never printed the end would stay at -1, the range
    // would be empty and the count of blocks below would fail.
    for (qsizetype i = 0; i < qsizetype(ops.size()); ++i) {
        const QString t = ops[size_t(i)].texto.trimmed();
        if (t == QStringLiteral("Cliente de prueba") && primeroCliente < 0)
            primeroCliente = i;
        if (t == QStringLiteral("910000001/600000001"))
            ultimoCliente = i;
    }
    ASSERT_GE(primeroCliente, 0);
    int lineasAveria = 0, lineasReparacion = 0;
    QStringList sueltos;
    for (qsizetype i = 0; i < qsizetype(ops.size()); ++i) {
        const impresion::Operacion& op = ops[size_t(i)];
        const QString t = op.texto.trimmed();
        // This comes before the test for texts because the client's frame is made of operations
        // that are not texts, and it has to count in the size of the block.
        if (i >= primeroCliente && i <= ultimoCliente) {
            suma(QStringLiteral("cliente"), caja(op));
            continue;
        }
        if (op.tipo != impresion::TipoOperacion::Texto || t.isEmpty())
            continue;
        const Caja c = caja(op);
        // The order of these branches matters. Known texts are taken first, so the page footer,
        // which may lie below the table, is not counted as part of the closing block; the position
        // is used just for what no wording recognises.
        if (fijos.contains(t)) {
            suma(fijos.value(t), c);
        } else if (empresa.contains(t)) {
            suma(QStringLiteral("empresa"), c);
        } else if (t.startsWith(QStringLiteral("averia"))) {
            suma(QStringLiteral("avería"), c);
            ++lineasAveria;
        } else if (t.startsWith(QStringLiteral("rep"))) {
            suma(QStringLiteral("reparación"), c);
            ++lineasReparacion;
        } else if (c.y1 >= tabla.y2) {
            suma(QStringLiteral("cierre"), c);
        } else if (!(c.x1 >= tabla.x1 && c.x2 <= tabla.x2 && c.y1 >= tabla.y1 && c.y2 <= tabla.y2)) {
            // A text outside the table that no branch could place. Collecting them makes a new or
            // moved text fail the test instead of going unchecked.
            sueltos << t;
        }
    }
    EXPECT_EQ(lineasAveria, 4) << "the case the model must hold";
    EXPECT_EQ(lineasReparacion, 2);
    EXPECT_EQ(sueltos, QStringList()) << "every other text inside the table";
    // Thirteen blocks come from the page and two, the table and the logo, from the layout. A
    // missing block would otherwise pass unnoticed, since the loop below compares those that were
    // found.
    EXPECT_EQ(bloques.size(), 15) << QStringList(bloques.keys()).join(u',').toStdString();
    const QStringList nombres = bloques.keys();
    for (qsizetype i = 0; i < nombres.size(); ++i)
        for (qsizetype j = i + 1; j < nombres.size(); ++j) {
            const Caja &a = bloques[nombres[i]], &b = bloques[nombres[j]];
            // Two boxes overlap when they do so both across and down. The comparisons are strict,
            // so blocks that share an edge are accepted: one ending at x 500 and one starting at
            // 500 do not overlap. With j starting after i, each pair is tested once, 105 pairs for
            // 15 blocks.
            EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                << nombres[i].toStdString() << " over " << nombres[j].toStdString();
        }
}

TEST_F(Impresion, UnNombreSinFichaSeImprimeSinLaDireccionAnterior) {
    documentos::Documento d = factura();
    // Just the name changes; the street and tax number in the document are still those of the
    // earlier client. As no record has the new name, printing them would join one party's name to
    // another's address.
    d.tercero.Nombre = QStringLiteral("Cliente nuevo sin ficha");
    ASSERT_TRUE(imprime(d));
    const QStringList t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("Cliente nuevo sin ficha")));
    EXPECT_FALSE(t.contains(QStringLiteral("C/ Sol, 3")));
    EXPECT_FALSE(t.contains(QStringLiteral("12345678Z")));
    EXPECT_EQ(d.tercero.Calle, QStringLiteral("C/ Sol, 3")) << "the document keeps its own copy";
}

TEST_F(Impresion, LaFichaSeBuscaEnLaTablaDelLadoDelTipo) {
    {
        // The same name goes into both tables with a different street and tax number, so the
        // printed data show which table was read. The inner block ends the database object before
        // the printing starts.
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Proveedores (Proveedor, Calle, Cif) VALUES (?, ?, ?)"),
                              {QStringLiteral("Suministros Sur"), QStringLiteral("Polígono 4"), QStringLiteral("B111")}));
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Clientes (Codigo, Nombre, Calle, DNI) VALUES (?, ?, ?, ?)"),
                              {QStringLiteral("77"), QStringLiteral("Suministros Sur"), QStringLiteral("Calle Cliente"),
                               QStringLiteral("C222")}));
    }
    struct Caso {
        documentos::Tipo tipo;
        int Corrector;
        const char *calle, *dni;
    };
    // Orders and purchases must take the supplier's record and invoices the client's. Corrector is
    // set along with the type in each case so that the document is consistent.
    const Caso casos[] = {
        {documentos::Tipo::Ped, 0, "Polígono 4", "B111"},
        {documentos::Tipo::Compras, -1, "Polígono 4", "B111"},
        {documentos::Tipo::Fact, 1, "Calle Cliente", "C222"},
    };
    for (const Caso& c : casos) {
        m_impresora.grabacion().borra();
        documentos::Documento d = factura();
        d.tipo = c.tipo;
        d.Corrector = c.Corrector;
        d.tercero.Nombre = QStringLiteral("Suministros Sur");
        ASSERT_TRUE(imprime(d));
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.calle))) << c.calle;
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.dni))) << c.dni;
    }
}

// A client record that cannot be read prints the name alone and says so.
TEST_F(Impresion, UnaFichaIlegibleImprimeSoloElNombreYLoDice) {
    documentos::Documento d = factura();
    // The name has to differ from the client already applied, or the print could use the
    // document's own address and never need the database removed on the next line.
    d.tercero.Nombre = QStringLiteral("Otro cliente");
    ASSERT_TRUE(QFile::remove(prueba::ruta(QStringLiteral("Ventas.mdb"))));
    const Resultado r = imprime(d);
    ASSERT_TRUE(r) << r.mensaje.toStdString();
    EXPECT_TRUE(r.aviso.contains(QStringLiteral("Otro cliente"))) << r.aviso.toStdString();
    EXPECT_TRUE(textos().contains(QStringLiteral("Otro cliente")));
    EXPECT_FALSE(textos().contains(QStringLiteral("C/ Sol, 3"))) << "never the address of the party it replaced";
    EXPECT_EQ(entregados().size(), 1u);
}

// A layout value out of its range prints as it always did, and the
// window's print tells once, over every page, which file, section and line
// hold it; a layout that cannot print names its faulty section too.
TEST_F(Impresion, UnValorFueraDeRangoSeImprimeComoSiempreYSeDiceUnaVez) {
    const QString fichero = QStringLiteral("ConfImpFact.ini");
    // Forty lines take at least two pages, which is what gives meaning to a single notice: a
    // notice made for each page would appear twice.
    const documentos::Documento d = factura(40);
    prueba::escribeLineasDiseno(fichero, prueba::kEnRango);
    entorno::dialogos().reinicia();
    ASSERT_TRUE(Imprimir(d));
    EXPECT_TRUE(entorno::dialogos().de(ui::Clase::Mensaje).empty());
    // The whole output with the values in range, kept as the pattern for the second print.
    // Comparing the full dump also catches a small shift that a search for texts would miss.
    const QStringList antes = m_impresora.volcado();
    ASSERT_GE(entregados().at(0).paginas.size(), 2u);

    prueba::escribeLineasDiseno(fichero, prueba::kFueraDeRango);
    m_impresora.grabacion().borra();
    ASSERT_TRUE(Imprimir(d));
    EXPECT_EQ(m_impresora.volcado(), antes);
    // The dialogs have not been reset since before the first print, so this list covers both: none
    // from the layout in range and exactly one from the other.
    const std::vector<ui::Llamada> mensajes = entorno::dialogos().de(ui::Clase::Mensaje);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto, prueba::avisosFueraDeRango(fichero).join(u'\n'));
    EXPECT_EQ(mensajes[0].icono, ui::Icono::Aviso);
    // The same notice by the other way in: imprime hands it back in aviso, where Imprimir shows it
    // as a message.
    const Resultado r = imprime(d);
    ASSERT_TRUE(r) << r.mensaje.toStdString();
    EXPECT_EQ(r.aviso, prueba::avisosFueraDeRango(fichero).join(u'\n'));

    const QString modelo = ficheros::leeTexto(prueba::ruta(QStringLiteral("ModeloConfImp.ini")));
    // Cutting the model just before section 5 leaves a layout that cannot print. The error must
    // hold both the general text for a damaged file and the sections that are missing.
    ASSERT_TRUE(prueba::escribeFichero(fichero, modelo.left(modelo.indexOf(QStringLiteral("[*5*]"))).toUtf8()));
    const Resultado cortado = imprime(d);
    EXPECT_FALSE(cortado);
    EXPECT_TRUE(cortado.mensaje.contains(diseno::avisoDanado(fichero))) << cortado.mensaje.toStdString();
    EXPECT_TRUE(cortado.mensaje.contains(QStringLiteral("El fichero ConfImpFact.ini: faltan las secciones 5")))
        << cortado.mensaje.toStdString();
}

// Another station saves other currency decimals and other fonts between
// two prints: each print reads both once at its start, so the second one
// prints with them.
TEST_F(Impresion, LoQueOtroPuestoCambiaEntreDosImpresionesValeEnLaSiguiente) {
    const documentos::Documento d = factura(1, 1);
    // Gives the font of the first FACTURA found in the recording, or nothing if it was not
    // printed. The callers assert that there is a value before using it.
    auto nombreDocumento = [this]() -> std::optional<impresion::Fuente> {
        for (const auto& doc : entregados())
            for (const auto& pag : doc.paginas)
                for (const auto& op : pag.operaciones)
                    if (op.tipo == impresion::TipoOperacion::Texto && op.texto.trimmed() == u"FACTURA")
                        return op.fuente;
        return std::nullopt;
    };
    ASSERT_TRUE(imprime(d));
    // The list is searched for whole texts, so "20.000" does not satisfy a search for "20.00".
    // That is what lets the pair of checks tell two decimals from three.
    EXPECT_TRUE(textos().contains(QStringLiteral("20.00"))) << textos().join(u'|').toStdString();
    EXPECT_FALSE(textos().contains(QStringLiteral("20.000")));
    ASSERT_TRUE(nombreDocumento());
    EXPECT_EQ(nombreDocumento()->tamano, 18);

    // Written as another station's program writes them, not through this one.
    auto escribeOtro = [](const QString& nombre, const QByteArray& datos) {
        // The file closes when the lambda returns, so its contents are on disk before the next
        // print. An ASSERT that fails in here leaves the lambda and not the test, though the test
        // is still marked as failed.
        QFile f(prueba::ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(datos), datos.size());
    };
    // A text file of CRLF lines in spite of its extension. The changed decimals take the same
    // amount from 20.00 to 20.000; the symbol is written as its UTF-8 bytes.
    escribeOtro(QStringLiteral("money.jpg"), "Euro\r\nEuro\r\n 1 \r\n 1 \r\n3\r\n3\r\n2\r\n2\r\n\xE2\x82\xAC\r\n\xE2\x82\xAC\r\n");
    QByteArray fuentes;
    // Each entry is a copy, so the size changes in the file being built and not in the initial
    // values. Seven lines are written per entry, in a fixed order: text, font name, size, bold,
    // italic, underline and colour. An entry with a line more or less would shift those after it.
    for (fuentesImpresion::Entrada e : fuentesImpresion::Valores_Iniciales()) {
        if (e.texto == u"Nombre" && e.letra.Tamano == 18)
            e.letra.Tamano = 24;
        for (const QString& l : {e.texto, e.letra.Nombre, QString::number(e.letra.Tamano), QString::number(e.letra.Negrita),
                                 QString::number(e.letra.Cursiva), QString::number(e.letra.Subrayada), e.letra.Color})
            fuentes += l.toUtf8() + "\r\n";
    }
    escribeOtro(QStringLiteral("tlConfImpFact.ini"), fuentes);

    // Needed for nombreDocumento too: it stops at the first FACTURA recorded, which without this
    // would be the one from the first print, still at 18.
    m_impresora.grabacion().borra();
    ASSERT_TRUE(imprime(d));
    EXPECT_TRUE(textos().contains(QStringLiteral("20.000"))) << textos().join(u'|').toStdString();
    ASSERT_TRUE(nombreDocumento());
    EXPECT_EQ(nombreDocumento()->tamano, 24);
}

TEST_F(Impresion, UnPasoFalladoNoEnviaNada) {
    documentos::Documento d = factura();
    // A series that leads out of the folder has no layout name, so the print stops before the
    // printer receives anything.
    d.serie = QStringLiteral("../x");
    const Resultado s = imprime(d);
    EXPECT_FALSE(s);
    EXPECT_TRUE(entregados().empty());

    // Here the document itself is sound and the failure comes at the last step, the delivery. It
    // must still reach the caller as an error, with the printer's reason in the message.
    m_impresora.grabacion().fallaEntregas(true);
    const Resultado e = imprime(factura());
    EXPECT_FALSE(e) << "a printer that refuses the job is no print";
    EXPECT_EQ(e.mensaje, QStringLiteral("No se ha podido imprimir el documento: la impresora no responde"));
}

// The layout's logo is read only from a plain file: a FIFO named there
// (or a folder) prints the invoice without it instead of waiting for ever.
TEST_F(Impresion, ElLogoSoloSeLeeDeUnFicheroNormal) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(entorno::ruta(QStringLiteral("logo.png"))));
    // Opening a FIFO to read waits until somebody opens it to write, and nobody does here. If the
    // program tried to open it, this test would hang and not merely fail.
    ASSERT_EQ(::mkfifo(entorno::ruta(QStringLiteral("tubo.png")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(entorno::ruta(QStringLiteral("carpeta.png"))));
    struct Caso {
        const char* logo;
        bool imagen;
    } casos[] = {{"logo.png", true}, {"tubo.png", false}, {"carpeta.png", false}, {"no_hay.png", false}};
    for (const Caso& c : casos) {
        // With chLogo at 0 the logo does print, as the first case shows, so the missing image in
        // the other three is due to the file and not to the option.
        disena(QStringLiteral("ConfImpFact.ini"), {{QStringLiteral("lblRuta"), QString::fromLatin1(c.logo)},
                                                   {QStringLiteral("chLogo"), QStringLiteral("0")}});
        m_impresora.grabacion().borra();
        ASSERT_TRUE(imprime(factura())) << c.logo;
        ASSERT_EQ(entregados().size(), 1u);
        bool hayImagen = false;
        for (const auto& op : entregados()[0].paginas.at(0).operaciones)
            hayImagen = hayImagen || op.tipo == impresion::TipoOperacion::Imagen;
        EXPECT_EQ(hayImagen, c.imagen) << c.logo;
    }
}

// A row taller than the whole table prints cut to the table's bottom, with
// the rest of the document, and the notice names it.
TEST_F(Impresion, UnaLineaMasAltaQueLaTablaSeImprimeCortadaConAviso) {
    disena(QStringLiteral("ConfImpFact.ini"), {{QStringLiteral("txtLinAlto"), QStringLiteral("2")}});
    bool ok = false;
    const diseno::ValoresDiseno v = diseno::ValoresDiseno::deFichero(QStringLiteral("ConfImpFact.ini"), &ok);
    ASSERT_TRUE(ok);
    // The table's bottom in twips. The 2 is the height written into the layout above; both have to
    // change together.
    const double fondo = (v.numero(QStringLiteral("txtLinIniY")) + 2) * impresion::kTwipsPorCm;
    struct Caso {
        const char* que;
        int lineas, obra;
        const char *palabra, *aviso;
    };
    const Caso casos[] = {
        {"article row", 2, 0, "palabra", "La línea 2 "},
        {"labour row", 0, 1, "tarea", "La mano de obra 1 "},
    };
    for (const Caso& c : casos) {
        m_impresora.grabacion().borra();
        documentos::Documento d = factura(c.lineas, c.obra);
        const QString palabra = QString::fromUtf8(c.palabra);
        if (c.lineas > 0)
            d.lineas[1].concepto = QString(palabra + u' ').repeated(200);
        else
            d.manoObra[0].Nombre = QString(palabra + u' ').repeated(200);
        totales(d);
        const Resultado r = imprime(d);
        ASSERT_TRUE(r) << c.que << ": " << r.mensaje.toStdString();
        EXPECT_TRUE(r.aviso.contains(QString::fromUtf8(c.aviso))) << c.que << ": " << r.aviso.toStdString();
        EXPECT_TRUE(r.aviso.contains(QStringLiteral("cortada"))) << r.aviso.toStdString();
        ASSERT_EQ(entregados().size(), 1u) << c.que;
        EXPECT_TRUE(textos().contains(QStringLiteral("Cliente de prueba"))) << c.que;
        int palabras = 0;
        for (const auto& pag : entregados()[0].paginas)
            for (const auto& o : pag.operaciones)
                if (o.tipo == impresion::TipoOperacion::Texto && o.texto.contains(palabra)) {
                    palabras += int(o.texto.count(palabra));
                    // Checks the lower edge of each piece of the row, with one twip of slack for
                    // rounding.
                    EXPECT_LE(o.y + o.alto, fondo + 1) << c.que << ": the cut row stays above the table bottom";
                }
        // Both limits are needed: none would mean the row was dropped, and all 200 would mean it
        // was not cut and the case was never tried.
        EXPECT_GT(palabras, 0) << c.que << ": the row prints what fits";
        EXPECT_LT(palabras, 200) << c.que;
    }
}

// Remarks longer than the room below them never make a sheet of their own
// without the document's blocks: they are cut at the page edge and told.
TEST_F(Impresion, ObservacionesLargasNoSaltanAUnaHojaSuelta) {
    documentos::Documento d = factura();
    QStringList obs;
    for (int i = 1; i <= 15; ++i)
        obs << QStringLiteral("Observación %1").arg(i);
    d.observaciones = obs.join(QStringLiteral("\r\n"));
    const Resultado r = imprime(d);
    ASSERT_TRUE(r) << r.mensaje.toStdString();
    ASSERT_EQ(entregados().size(), 1u);
    EXPECT_EQ(entregados()[0].paginas.size(), 1u) << "no sheet holding remarks alone";
    // As whole texts are compared, "Observación 10" cannot stand in for the first remark. The
    // first must print and the fifteenth must not, which places the cut somewhere between them.
    EXPECT_TRUE(textos().contains(QStringLiteral("Observación 1")));
    EXPECT_FALSE(textos().contains(QStringLiteral("Observación 15")));
    EXPECT_TRUE(r.aviso.contains(QStringLiteral("las observaciones"))) << r.aviso.toStdString();
}

TEST_F(Impresion, NoSeEmpiezaOtraImpresionMientrasDuraUna) {
    {
        // The lock lasts as long as this object. While it lives both ways of printing are refused,
        // and the inner block ends it so that the last print of the test can go ahead.
        BloqueoImpresion enCurso;
        EXPECT_TRUE(imprimiendo());
        const Resultado r = imprime(factura());
        EXPECT_FALSE(r);
        EXPECT_EQ(r.mensaje, QStringLiteral("Ya se está imprimiendo un documento. Espere a que termine."));
        EXPECT_FALSE(Imprimir(factura()));
    }
    EXPECT_FALSE(imprimiendo());
    // Checked before the next print, so it covers the two refused attempts: neither left a job
    // behind.
    EXPECT_TRUE(entregados().empty());
    EXPECT_TRUE(imprime(factura()));
    EXPECT_EQ(entregados().size(), 1u);
}

TEST_F(Impresion, ElCompaneroDeUnaSerieConIniEnSuNombre) {
    // Replacing "ini" throughout ConfImpFactMini.ini would give ConfImpFactMpre.pre. Both files
    // exist here with opposite first values, so reading the wrong one changes the answer of
    // Muestra_Precios; just the extension may be replaced.
    ASSERT_TRUE(ficheros::escribeAtomico(prueba::ruta(QStringLiteral("ConfImpFactMini.pre")), " 1 \r\n 0 \r\n"));
    ASSERT_TRUE(ficheros::escribeAtomico(prueba::ruta(QStringLiteral("ConfImpFactMpre.pre")), " 0 \r\n 0 \r\n"));
    EXPECT_FALSE(diseno::Muestra_Precios(QStringLiteral("ConfImpFactMini.ini")));
    EXPECT_EQ(diseno::nombreCompanero(QStringLiteral("ConfImpFactMini.ini")), QStringLiteral("ConfImpFactMini.pre"));
}

TEST_F(Impresion, LaPreguntaDeCompraSeRecuerda) {
    {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Arts (CInt, CBarras, Concepto, Referencia) VALUES (1, ?, ?, ?)"),
                              {QStringLiteral("A1"), QStringLiteral("Artículo número 1"), QStringLiteral("REF-9")}));
    }
    documentos::Documento d = factura(1);
    d.tipo = documentos::Tipo::Compras;
    d.Corrector = -1;
    // Stands in for the user when the question opens: it checks the wording, ticks the box for not
    // asking again and presses yes. The box has to be ticked before the click, since the click
    // gives the answer.
    entorno::dialogos().respondeCon([] {
        frmYesNoMem& w = ui::ventana<frmYesNoMem>();
        EXPECT_EQ(w.Label1()->text(), kPreguntaReferencias);
        w.chkNoPreguntar()->setChecked(true);
        w.cmdSi()->click();
        return w.respuesta();
    });
    ASSERT_TRUE(Imprimir(d));
    EXPECT_TRUE(textos().contains(QStringLiteral("REF-9")));
    EXPECT_FALSE(textos().contains(QStringLiteral("A1")));
    // The stored answer is 1, the yes given above, and it is filed under the question's text and
    // title. The second print finds it there.
    EXPECT_EQ(frmYesNoMem::Preguntado(kPreguntaReferencias, ui::kTituloAtencion), 1);
    ASSERT_TRUE(Imprimir(d)) << "answered from pregs.ini";
    EXPECT_EQ(entregados().size(), 2u);
    size_t preguntas = 0;
    // The prepared answer would serve a second question as well, so the second print succeeding
    // proves little by itself. Counting the windows opened shows that the question was asked once
    // over both prints.
    for (const ui::Llamada& l : entorno::dialogos().de(ui::Clase::Modal))
        preguntas += l.texto == QStringLiteral("frmYesNoMem") ? 1 : 0;
    EXPECT_EQ(preguntas, 1u);

    m_impresora.grabacion().borra();
    // The yes remembered for purchases must not reach the sales side: the invoice prints the
    // article's own code, A1, and not the supplier's reference.
    d.tipo = documentos::Tipo::Fact;
    ASSERT_TRUE(Imprimir(d)) << "sales kinds ask nothing";
    EXPECT_TRUE(textos().contains(QStringLiteral("A1")));
}

TEST_F(Impresion, LaHoja1DecideSiLosBloquesSeRepiten) {
    for (const bool soloPrimera : {false, true}) {
        m_impresora.grabacion().borra();
        disena(QStringLiteral("ConfImpFact.ini"),
               {{QStringLiteral("chHoja1"), soloPrimera ? QStringLiteral("1") : QStringLiteral("0")}});
        const Resultado r = imprime(factura(40));
        ASSERT_TRUE(r) << r.mensaje.toStdString();
        // With a single page both settings would print the same and the loop would prove nothing.
        ASSERT_GE(r.paginas, 2);
        const auto& paginas = entregados().at(0).paginas;
        for (size_t i = 0; i < paginas.size(); ++i) {
            bool titulo = false;
            for (const auto& op : paginas[i].operaciones)
                titulo = titulo || op.texto == QStringLiteral("FACTURA");
            // The first page has the title under either setting. From the second on it depends on
            // chHoja1: with 0 the title is expected again, with 1 it must be missing.
            EXPECT_EQ(titulo, i == 0 || !soloPrimera) << "page " << i + 1;
        }
    }
}

}  // namespace
