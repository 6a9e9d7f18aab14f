// The searches over the technicians' material (held now, used in a date
// range over the year files) and their printed list.

#include "tests/masters/clientes_prueba.h"

#include "core/datos/bases.h"
#include "core/datos/esquema_aplica.h"
#include "core/datos/rutas.h"
#include "masters/tecnicos/material_busquedas.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/printer/impresora_prueba.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

using namespace materialBusquedas;

// Checks the search over material held, the search over material used, the check of the typed
// dates and the printing of the results. Held material lives in the sales database, while uses are
// spread over one file per year, so the second search joins several files and can succeed in part.
// Both searches give the same row type, which the tests flatten to text for comparison. The print
// tests need no search: they fill a grid with fixed rows and read back what reached the printer.
class BusquedasMaterial : public prueba::FicheroClientes {
protected:
    // The material schema goes on top of what the base SetUp leaves; the inserts into Mat_Tecn
    // depend on it.
    void SetUp() override {
        FicheroClientes::SetUp();
        db::Base v = ventas();
        esquema::aplica(v, esquema::ventasMaterial());
    }
    // The units are a QVariant so that a test can store a double, a single float or Null. Dates
    // are stored as yyyymmdd text.
    static void entregado(const char* fecha, const char* concepto, const char* tecnico, const QVariant& uds) {
        db::Base v = ventas();
        ASSERT_TRUE(v.ejecuta(QStringLiteral("INSERT INTO Mat_Tecn (Fecha, CBarras, Concepto, Uds, Vendedor) "
                                             "VALUES (?, 'X', ?, ?, ?)"),
                              {QString::fromUtf8(fecha), QString::fromUtf8(concepto), uds, QString::fromUtf8(tecnico)}));
    }
    // A use recorded on that day, in the file of its year (made when missing).
    static void usado(const char* dia, const char* concepto, const char* tecnico, double uds) {
        // The first four digits choose the file: "20251120" goes to the one for 2025.
        const int ano = QString::fromLatin1(dia).left(4).toInt();
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(ano)))
            ASSERT_TRUE(Basico::Crea_Base_Ano(ano));
        db::Base b = prueba::abre(Basico::nombreBaseAno(ano));
        // Applied on every call, also when the file already has the table, so the schema step has
        // to bear repetition.
        esquema::aplica(b, esquema::anoMaterial());
        // The day goes into FDevolucion, and FEntrega is the same for all rows. The range tests
        // therefore show that the search goes by the day of use.
        ASSERT_TRUE(b.ejecuta(QStringLiteral("INSERT INTO Mat_Usado (Vendedor, FEntrega, FDevolucion, CBarras, Concepto, Uds) "
                                             "VALUES (?, '20200101', ?, 'X', ?, ?)"),
                              {QString::fromUtf8(tecnico), QString::fromLatin1(dia), QString::fromUtf8(concepto), uds}))
            << b.ultimoError().toStdString();
    }
    static QStringList entregados(const Filtros& f) {
        QList<Fila> filas;
        const db::Resultado r = buscaEntregado(f, &filas);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        return resumen(filas);
    }
    static QStringList usados(const Filtros& f, QDate desde, QDate hasta) {
        QList<Fila> filas;
        const db::Resultado r = buscaUsado(f, desde, hasta, &filas);
        EXPECT_TRUE(r.ok) << r.completo().toStdString();
        return resumen(filas);
    }
    // Makes one string per row, "date|concept|technician|units", so a failed comparison prints
    // whole rows. Empty units leave the string ending in a bar.
    static QStringList resumen(const QList<Fila>& filas) {
        QStringList r;
        for (const Fila& f : filas)
            r << f.fecha + u'|' + f.concepto + u'|' + f.tecnico + u'|' + f.uds;
        return r;
    }
};

TEST_F(BusquedasMaterial, ElMaterialEntregadoPorConceptoYTecnico) {
    entregado("20260305", "Cable de red", "Pepe", 2.5);
    // Widened to double, 0.1f is 0.10000000149..., yet the cell must read 0.1.
    entregado("20260101", "Cable 'plano'", "Ana", 0.1f);
    entregado("20260210", "Tubo", "Pepe López", QVariant());
    // The rows were inserted as March, January, February. Sorting the displayed texts would put
    // 05/03/2026 before 10/02/2026, so the order has to come from the stored yyyymmdd value.
    EXPECT_EQ(entregados({}), (QStringList{"01/01/2026|Cable 'plano'|Ana|0.1", "10/02/2026|Tubo|Pepe López|",
                                           "05/03/2026|Cable de red|Pepe|2.5"}))
        << "oldest first; a single float reads as typed; Null units leave the cell empty";
    // Each of the three rows has its own date, so the dates alone identify which rows a filter
    // found.
    struct Caso {
        Filtros filtros;
        QStringList fechas;
    };
    const Caso casos[] = {
        {{QStringLiteral("cable"), {}}, {"01/01/2026", "05/03/2026"}},  // anywhere in the concept, case aside
        {{QStringLiteral("'plano'"), {}}, {"01/01/2026"}},              // an apostrophe is a character
        {{QStringLiteral("%"), {}}, {}},                                // and so is a wildcard
        {{{}, QStringLiteral("pepe")}, {"05/03/2026"}},                 // the whole name, case aside
        {{{}, QStringLiteral("Pep")}, {}},                              // part of a name finds nothing
        {{QStringLiteral("Cable"), QStringLiteral("Ana")}, {"01/01/2026"}},
    };
    for (const Caso& c : casos) {
        QStringList fechas;
        for (const QString& f : entregados(c.filtros))
            fechas << f.section(u'|', 0, 0);
        EXPECT_EQ(fechas, c.fechas) << c.filtros.concepto.toStdString() << " / " << c.filtros.tecnico.toStdString();
    }
}

TEST_F(BusquedasMaterial, ElMaterialUsadoRecorreLosAnosDelIntervalo) {
    usado("20251120", "Cable", "Pepe", 1);
    usado("20251231", "Cable", "Ana", 2);
    usado("20251110", "Cable", "Pepe", 9);  // before the range
    usado("20260110", "Tubo", "Pepe", 1.5);
    usado("20260115", "Cable", "Pepe", 3);
    usado("20260116", "Cable", "Pepe", 4);  // after the range
    // Both ends are included: the use on 15/01/2026 is listed, the one on the 16th is not.
    const QDate desde(2025, 11, 15), hasta(2026, 1, 15);
    // The list is not newest first as a whole: 2025 comes before 2026, and only inside a year do
    // the dates run backwards, 31/12 before 20/11.
    EXPECT_EQ(usados({}, desde, hasta), (QStringList{"31/12/2025|Cable|Ana|2", "20/11/2025|Cable|Pepe|1",
                                                     "15/01/2026|Cable|Pepe|3", "10/01/2026|Tubo|Pepe|1.5"}))
        << "year after year, newest first within each";
    // The two filters add up. "cab" drops the Tubo row and "PEPE" drops Ana's, each ignoring case.
    EXPECT_EQ(usados({QStringLiteral("cab"), QStringLiteral("PEPE")}, desde, hasta),
              (QStringList{"20/11/2025|Cable|Pepe|1", "15/01/2026|Cable|Pepe|3"}));
    // An inverted range is an empty result and not an error, since usados also expects the search
    // to report success.
    EXPECT_EQ(usados({}, QDate(2030, 1, 1), QDate(2029, 12, 31)), QStringList{}) << "start in a later year";
    EXPECT_EQ(usados({}, QDate(2026, 1, 15), QDate(2026, 1, 10)), QStringList{}) << "start after end";

    // The first year's file is gone: the next year's rows all the same.
    ASSERT_TRUE(QFile::remove(Basico::rutaExistente(Basico::nombreBaseAno(2025))));
    // A year without a file is skipped silently and the search still reports success, unlike the
    // unreadable year in the next test.
    EXPECT_EQ(usados({}, desde, hasta), (QStringList{"15/01/2026|Cable|Pepe|3", "10/01/2026|Tubo|Pepe|1.5"}));
}

TEST_F(BusquedasMaterial, UnAnoIlegibleSeDiceYLosDemasSeListan) {
    usado("20250601", "Cable", "Pepe", 1);
    usado("20260601", "Tubo", "Pepe", 2);
    {
        // The file stays but loses its table, which makes the year unreadable instead of absent.
        // The inner block ends this connection before the search reads the same file.
        db::Base b = prueba::abre(Basico::nombreBaseAno(2025));
        ASSERT_TRUE(b.ejecuta(QStringLiteral("DROP TABLE Mat_Usado")));
    }
    QList<Fila> filas;
    // Called directly because usados expects success. A failed result still comes with the rows of
    // the readable years, so a caller has to look at both.
    const db::Resultado r = buscaUsado({}, QDate(2025, 1, 1), QDate(2026, 12, 31), &filas);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.texto, QStringLiteral("No se pudo leer el material usado de 2025.mdb; la lista puede estar incompleta."));
    EXPECT_EQ(resumen(filas), QStringList{"01/06/2026|Tubo|Pepe|2"});
}

TEST(FechasMaterial, LaComprobacionDeLasFechas) {
    struct Caso {
        const char* ini;
        const char* fin;
        QString aviso;
        // Which box is at fault: 0 for the start, 1 for the end, -1 for neither.
        int caja;
    };
    // With "32/13/2020" and an empty end, the end is reported although the start is no date
    // either. Once both are filled, the start is judged first. Days and months of one digit are
    // accepted.
    const Caso casos[] = {
        {"", "", kFechaInicialNoValida, 0},
        {"01/01/2026", "", kFechaFinalNoValida, 1},
        {"32/13/2020", "", kFechaFinalNoValida, 1},  // both empty checks come first
        {"32/13/2020", "01/01/2026", kFechaInicialNoValida, 0},
        {"01/01/2026", "31/02/2026", kFechaFinalNoValida, 1},
        {"15/01/2026", "10/01/2026", QString(), -1},  // the dates are not compared
        {"5/3/2026", "17/12/2026", QString(), -1},
    };
    for (const Caso& c : casos) {
        // Starting at -1 lets a valid pair pass whether the function writes -1 or leaves the
        // variable alone.
        int caja = -1;
        EXPECT_EQ(validaFechas(QString::fromLatin1(c.ini), QString::fromLatin1(c.fin), &caja), c.aviso) << c.ini << " " << c.fin;
        EXPECT_EQ(caja, c.caja) << c.ini << " " << c.fin;
    }
}

// --- The printed list -------------------------------------------------------------

class ListaMaterial : public ::testing::Test {
protected:
    void SetUp() override {
        preparaRejilla(m_rejilla, 8925);
        // Each row brings four texts for columns 2 to 5; column 0 is the row number and column 1
        // has no width. Three of the tests print these two rows.
        llenaRejilla(m_rejilla, {{"05/03/2026", "Cable de red", "Pepe", "2.5"}, {"06/03/2026", "Tubo", "Ana", "1"}});
    }
    Rejilla m_rejilla;
};

TEST_F(ListaMaterial, LaRejillaNumeraLasFilasYRepartenElAncho) {
    // The heading row counts too: one heading plus two rows of data.
    EXPECT_EQ(m_rejilla.Rows(), 3);
    EXPECT_EQ(m_rejilla.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(m_rejilla.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(m_rejilla.TextMatrix(0, 3), QStringLiteral("Artículo"));
    // The fixed columns take 300 + 1200 + 1200 and the two flexible ones share the rest equally.
    // At 2962 each the total is 8624 of the 8925 given, so about 300 stay unassigned.
    const int anchos[] = {300, 0, 1200, 2962, 2962, 1200};  // 2962.5 to the even neighbour
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(m_rejilla.ColWidth(c), anchos[c]) << c;
}

TEST_F(ListaMaterial, ImprimeLaCabeceraLosFiltrosYLaLista) {
    struct Caso {
        Filtros filtros;
        QStringList lineas;  // what stands between the header and the list
    };
    const Caso casos[] = {
        {{}, {}},
        {{QStringLiteral("Cable"), QStringLiteral("Pepe")}, {"Concepto: |Cable", "Técnico: |Pepe"}},
        {{{}, QStringLiteral("Ana")}, {"Técnico: |Ana"}},
    };
    for (const Caso& c : casos) {
        // imprime takes no printer argument, so it is this object's presence that brings the
        // output into the recording. A new one for each case keeps the count at one document.
        impresion::ImpresoraDePrueba prueba;
        imprime(QStringLiteral("Material usado por los técnicos"), c.filtros, m_rejilla, QDate(2026, 12, 17));
        ASSERT_EQ(prueba.grabacion().documentos().size(), 1u);
        const auto& ops = prueba.grabacion().documentos()[0].paginas.at(0).operaciones;
        QStringList textos;
        for (const impresion::Operacion& o : ops)
            if (o.tipo == impresion::TipoOperacion::Texto)
                textos << o.texto;
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_EQ(textos.first(), QStringLiteral("Ostrevane - Material usado por los técnicos - 17/12/2026 - Pág. 1"));
        QStringList lineas;
        for (size_t i = 0; i < ops.size(); ++i) {
            const impresion::Operacion& o = ops[i];
            // Captions are recognised by their position at x 1000. The case without filters
            // expects no lines at all, so neither the header nor the list may put a text there.
            if (o.tipo != impresion::TipoOperacion::Texto || o.x != 1000)
                continue;
            ASSERT_TRUE(o.fuente.negrita) << "the caption in bold";
            // The value must be the very next operation after its caption; at() throws if the
            // caption were the last one.
            const impresion::Operacion& valor = ops.at(i + 1);
            EXPECT_FALSE(valor.fuente.negrita) << "the text in regular weight";
            EXPECT_DOUBLE_EQ(valor.x, 1000 + o.ancho) << "right after the caption";
            EXPECT_DOUBLE_EQ(valor.y, o.y);
            lineas << o.texto + u'|' + valor.texto;
        }
        EXPECT_EQ(lineas, c.lineas);
        // indexOf gives -1 when the heading is missing and 0 is the page header, so only a greater
        // index is good.
        const qsizetype titulo = textos.indexOf(QStringLiteral("Fecha"));
        ASSERT_GT(titulo, 0);
        EXPECT_EQ(textos.mid(titulo, 4), (QStringList{"Fecha", "Artículo", "Técnico", "Uds"}))
            << "neither the number nor the hidden column";
        EXPECT_TRUE(textos.contains(QStringLiteral("Tubo "))) << "a text cell is word-wrapped";
        EXPECT_TRUE(textos.contains(QStringLiteral("2.5")));
    }
}

TEST_F(ListaMaterial, UnaListaVaciaImprimeLosTitulos) {
    // Replaces the two rows from SetUp, leaving the grid with its headings alone.
    llenaRejilla(m_rejilla, {});
    impresion::ImpresoraDePrueba prueba;
    imprime(QStringLiteral("Localizador de material entregado a técnicos"), {QStringLiteral("Cable"), {}}, m_rejilla,
            QDate(2026, 12, 17));
    QStringList textos;
    for (const impresion::Operacion& o : prueba.grabacion().documentos().at(0).paginas.at(0).operaciones)
        if (o.tipo == impresion::TipoOperacion::Texto)
            textos << o.texto;
    // Everything after the page header is compared, so any extra text on the page would fail. The
    // technician filter is empty and prints no caption.
    EXPECT_EQ(textos.mid(1), (QStringList{"Concepto: ", "Cable", "Fecha", "Artículo", "Técnico", "Uds"}));
}

TEST_F(ListaMaterial, UnPdfDeVerdad) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = entorno::ruta(QStringLiteral("material.pdf"));
    {
        std::unique_ptr<impresion::Impresora> qt = impresion::qtDePrueba();
        qt->usaFicheroPdf(pdf);
        // Installing a printer hands back the one before, which is kept to be put back after
        // printing; otherwise later tests would print to the PDF.
        std::unique_ptr<impresion::Impresora> anterior = impresion::instalaImpresora(std::move(qt));
        imprime(QStringLiteral("Material usado por los técnicos"), {QStringLiteral("Cable"), QStringLiteral("Pepe")},
                m_rejilla, QDate(2026, 12, 17));
        impresion::instalaImpresora(std::move(anterior));
    }
    // Optional copy for looking at the result by eye. QFile::copy does not overwrite, so an
    // existing target stays as it was.
    if (qEnvironmentVariableIsSet("OSTREVANE_COPIA_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("OSTREVANE_COPIA_PDF"));
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps a caption and its value
    // on one line, as "Concepto: Cable" below requires.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // Pieces are searched for separately because the spaces between columns depend on the layout.
    for (const char* t : {"Material usado por los técnicos - 17/12/2026 - Pág. 1", "Concepto: Cable", "Técnico: Pepe",
                          "Cable de red", "Tubo", "2.5"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

}  // namespace
