// Rejilla's storage: the packed text columns against a plain list of texts,
// and rows that reach the views in batches.

#include "platform/grid/columna_textos.h"
#include "platform/grid/cota_anchos.h"
#include "platform/grid/rejilla.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Many rewrites, inserts, removals and reorders, each checked against the
// same steps on a QStringList: texts of every length (empty, ASCII, accents,
// longer than before) so that the buffer is reused, grown and compacted.
TEST(ColumnaTextos, ComoUnaListaDeTextos) {
    grid::ColumnaTextos columna;
    QStringList esperada;
    std::mt19937 azar(7);
    const QString muestras[] = {QString(),           QStringLiteral("A"),
                                QStringLiteral("Tornillo 4x40"), QStringLiteral("Señal ñandú áéíóú"),
                                QString(300, u'x'), QStringLiteral("12,50 €")};
    columna.redimensiona(50);
    for (int i = 0; i < 50; ++i)
        esperada << QString();
    for (int paso = 0; paso < 20000; ++paso) {
        const int n = int(esperada.size());
        const int fila = n ? int(azar() % unsigned(n)) : 0;
        const QString& t = muestras[azar() % std::size(muestras)];
        switch (azar() % 10) {
        case 0:
            columna.inserta(fila, 2);
            esperada.insert(fila, QString());
            esperada.insert(fila, QString());
            break;
        case 1:
            if (n > 0) {
                columna.quita(fila, 1);
                esperada.removeAt(fila);
            }
            break;
        case 2: {
            // Reverses the rows from `fila` on.
            std::vector<int> origen;
            for (int i = n - fila - 1; i >= 0; --i)
                origen.push_back(i);
            columna.reordena(fila, origen);
            std::reverse(esperada.begin() + fila, esperada.end());
            break;
        }
        default:
            if (n > 0) {
                columna.fija(fila, t + QString::number(paso % 3));
                esperada[fila] = t + QString::number(paso % 3);
            }
        }
        ASSERT_EQ(columna.size(), esperada.size()) << "paso " << paso;
    }
    for (int i = 0; i < columna.size(); ++i)
        ASSERT_EQ(columna.texto(i), esperada[i]) << "fila " << i;
    columna.vacia();
    EXPECT_EQ(columna.size(), esperada.size());
    EXPECT_TRUE(columna.vacio(0));
}

// A text read back is the one written, as UTF-16, Latin-1 or UTF-8; a lone
// surrogate comes back as the replacement character.
TEST(ColumnaTextos, CadaFormaDeTextoSeLeeComoSeEscribio) {
    const QString solo = QString(QChar(0xD83D)) + QStringLiteral("x");
    const struct {
        QAnyStringView texto;
        QString leido;
    } casos[] = {
        {u"Tornillo 4x40", QStringLiteral("Tornillo 4x40")},
        {u"Señal ñandú €", QStringLiteral("Señal ñandú €")},
        {u"Cara 😀 sonriente", QStringLiteral("Cara 😀 sonriente")},
        {solo, QStringLiteral("\uFFFDx")},
        {QStringView(u"fin\xD800"), QStringLiteral("fin\uFFFD")},
        {QStringView(u"\xDC00 bajo"), QStringLiteral("\uFFFD bajo")},
        {QLatin1StringView("12.5"), QStringLiteral("12.5")},
        {QLatin1StringView("Cig\xfc" "e\xf1" "a \xa9"), QStringLiteral("Cigüeña ©")},
        {u8"Peña Ibáñez", QStringLiteral("Peña Ibáñez")},
        {QLatin1StringView(""), QString()},
    };
    grid::ColumnaTextos columna;
    columna.reserva(int(std::size(casos)));
    columna.inserta(0, int(std::size(casos)));
    for (size_t i = 0; i < std::size(casos); ++i)
        columna.fija(int(i), casos[i].texto);
    for (size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(columna.texto(int(i)), casos[i].leido) << i;
        EXPECT_EQ(columna.vacio(int(i)), casos[i].leido.isEmpty()) << i;
    }
}

// A window fills with Redraw off: the verbs see every row at once, the
// views when Redraw is back, with what was set for the rows meanwhile.
TEST(RejillaPorLotes, FilasAnadidasSinRedibujar_LleganAlVolverConSuAlturaYSeleccion) {
    Rejilla r;
    r.setCols(3);
    r.resize(400, 300);
    r.show();
    QCoreApplication::processEvents();

    r.setRedraw(false);
    for (int i = 1; i <= 1000; ++i)
        r.AddItem(QStringLiteral("%1\tA%1\t%1,00").arg(i));
    EXPECT_EQ(r.Rows(), 1002);
    EXPECT_EQ(r.TextMatrix(1001, 1), QStringLiteral("A1000"));
    r.setRowHeight(500, 0);
    r.setRow(900);
    r.setCol(2);
    r.setCellBackColor(255);
    r.setRedraw(true);

    EXPECT_TRUE(r.rectanguloCelda(500, 1).isEmpty());
    EXPECT_FALSE(r.rectanguloCelda(1001, 1).isEmpty());
    EXPECT_TRUE(r.aspectoCelda(900, 2).seleccionada);
    EXPECT_EQ(r.aspectoCelda(900, 2).fondo, QColor(255, 0, 0));
    ASSERT_TRUE(r.setTopRow(700));
    EXPECT_EQ(r.TopRow(), 700);

    // A row put in between moves the looks and heights below it down.
    ASSERT_TRUE(r.AddItem(QStringLiteral("\tNUEVA"), 2));
    EXPECT_EQ(r.TextMatrix(2, 1), QStringLiteral("NUEVA"));
    EXPECT_EQ(r.aspectoCelda(901, 2).fondo, QColor(255, 0, 0));
    EXPECT_NE(r.aspectoCelda(900, 2).fondo, QColor(255, 0, 0));
    EXPECT_EQ(r.RowHeight(501), 0);
    EXPECT_TRUE(r.rectanguloCelda(501, 1).isEmpty());
    EXPECT_EQ(r.Row(), 901);

    // Shrinking drops the rows, their looks with them.
    ASSERT_TRUE(r.setRows(600));
    ASSERT_TRUE(r.setRows(1000));
    r.setRow(901);
    EXPECT_EQ(r.CellBackColor(), r.BackColor());
    EXPECT_EQ(r.TextMatrix(901, 1), QString());
}

}  // namespace

namespace {

// A cell with no face of its own is drawn in the view's: that is the one
// told, even where it is not the grid's (widths measured against it).
TEST(AnchosRejilla, LaFuenteDeUnaCeldaEsLaQueDibujaLaVista) {
    Rejilla g;
    g.setFont(QFont(QStringLiteral("Verdana"), 14));
    g.setCols(2);
    g.setRows(2);
    const QFont vista(QStringLiteral("Sans Serif"), 7);
    g.focusProxy()->setFont(vista);
    g.setTextMatrix(1, 1, QStringLiteral("31/12/2026"));
    EXPECT_EQ(g.aspectoCelda(1, 1).fuente, g.focusProxy()->font());
    EXPECT_NE(g.aspectoCelda(1, 1).fuente.pointSize(), 14);
}

// Columns made narrower than their dates and amounts widen to them, a name
// column gives the room back, and nothing else changes.
TEST(AnchosRejilla, LasColumnasSeEnsanchanHastaLoQueMuestran) {
    Rejilla g;
    g.setCols(6);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const QString titulos[] = {"", "Fecha", "Cliente", "Importe", "Oculta", "Ancha"};
    const int anchos[] = {300, 600, 4000, 500, 0, 3000};
    for (int c = 0; c < 6; ++c) {
        g.setTextMatrix(0, c, titulos[c]);
        g.setColWidth(c, anchos[c]);
    }
    g.AddItem(QStringLiteral("\t05/12/2026\tPérez\t1.234.567,89\tx\t1"));
    g.AddItem(QStringLiteral("\t31/01/2027\tGómez\t3,00\tx\t2"));
    EXPECT_TRUE(g.ajustaAnchos({1, 3, 4, 5}, {2}));
    const QFontMetrics m(g.font());
    for (const int c : {1, 3})
        for (int f = 0; f < g.Rows(); ++f)
            EXPECT_GT(g.rectanguloCelda(f, c).width(), m.horizontalAdvance(g.TextMatrix(f, c))) << f << "," << c;
    EXPECT_EQ(g.ColWidth(4), 0);     // hidden stays hidden
    EXPECT_EQ(g.ColWidth(5), 3000);  // wide enough already
    const int tomado = g.ColWidth(1) - 600 + g.ColWidth(3) - 500;
    EXPECT_EQ(g.ColWidth(2), 4000 - tomado);
    // A second call finds nothing to do.
    EXPECT_FALSE(g.ajustaAnchos({1, 3}, {2}));
    // A name column gives no more than half its width, long as its texts
    // are; the next one given gives the rest.
    Rejilla h;
    h.setCols(3);
    h.setRows(2);
    h.setColWidth(0, 100);
    h.setColWidth(1, 400);
    h.setColWidth(2, 4000);
    h.setTextMatrix(1, 0, QStringLiteral("1.234.567.890,12 €"));
    h.setTextMatrix(1, 1, QStringLiteral("Lavadora de carga frontal de 8 kg y 1400 rpm"));
    h.setTextMatrix(1, 2, QStringLiteral("Distribuciones Levante"));
    EXPECT_TRUE(h.ajustaAnchos({0}, {1, 2}));
    EXPECT_EQ(h.ColWidth(1), 200);
    EXPECT_EQ(h.ColWidth(2), 4000 - (h.ColWidth(0) - 100 - 200));
}

// A text repeated down the column is measured once, but the same text in a
// cell with a look of its own (bold) is measured as drawn.
TEST(AnchosRejilla, UnTextoRepetidoEnNegritaSeMideComoSeDibuja) {
    Rejilla g;
    g.setCols(2);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int i = 0; i < 3; ++i)
        g.AddItem(QStringLiteral("\t1.234.567,89"));
    const int llana = g.anchoNecesario(1);
    g.setRow(3);
    g.setCol(1);
    g.setCellFontBold(true);
    QFont negrita = g.font();
    negrita.setBold(true);
    ASSERT_GT(QFontMetrics(negrita).horizontalAdvance(g.TextMatrix(3, 1)), g.fontMetrics().horizontalAdvance(g.TextMatrix(3, 1)));
    EXPECT_GT(g.anchoNecesario(1), llana);
}

// A column of plain cells, measured in one go, needs what its widest text
// needs measured alone: texts of every kind (figures, accents, spaces at
// the end, a line break, a long name) in any order, repeated or not.
TEST(AnchosRejilla, UnaColumnaNecesitaLoQueSuTextoMasAnchoSolo) {
    const QStringList textos = {QStringLiteral("8412345678905"), QStringLiteral("1"),
                                QStringLiteral("1.234.567,89 €"), QStringLiteral("Ñandú áéíóú ÁÉÍÓÚ"),
                                QStringLiteral("WWWWW   "), QStringLiteral("Primera\nsegunda línea"),
                                QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
                                QStringLiteral("Lavadora de carga frontal de 8 kg y 1400 rpm")};
    const auto rejilla = [](Rejilla& g, const QStringList& filas) {
        g.setCols(2);
        g.setRows(1);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setTextMatrix(0, 1, QStringLiteral("Código"));
        for (const QString& t : filas) {
            g.AddItem(QString());
            g.setTextMatrix(g.Rows() - 1, 1, t);
        }
    };
    int solo = 0;
    for (const QString& t : textos) {
        Rejilla una;
        rejilla(una, {t});
        solo = std::max(solo, una.anchoNecesario(1));
    }
    for (int desde = 0; desde < int(textos.size()); ++desde) {
        QStringList filas;
        for (int i = 0; i < int(textos.size()); ++i)
            filas << textos[(desde + i) % textos.size()] << textos[(desde + 2 * i) % textos.size()];
        Rejilla g;
        rejilla(g, filas);
        EXPECT_EQ(g.anchoNecesario(1), solo) << "desde " << desde;
    }
}

// The vertical scroll bar takes its part of the room only when the rows
// shown pass the grid's height.
TEST(AnchosRejilla, LaBarraVerticalSoloCuandoLasFilasNoCaben) {
    Rejilla g;
    g.setCols(3);
    g.setRows(3);
    g.resize(300, 200);
    const int sinBarra = g.anchoUtil();
    g.setRows(2000);
    const int conBarra = g.anchoUtil();
    EXPECT_LT(conBarra, sinBarra);
    g.setRowHeight(-1, 0);  // every row hidden: nothing to scroll
    EXPECT_EQ(g.anchoUtil(), sinBarra);
}

// In a grid given its size, the names also give what runs past its right
// edge: the last column shows whole without scrolling.
TEST(AnchosRejilla, LaUltimaColumnaCabeEnLaRejilla) {
    Rejilla g;
    g.setCols(4);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int anchos[] = {300, 2500, 2500, 1150};
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, anchos[c]);
    g.setTextMatrix(0, 3, QStringLiteral("Mínimas"));
    g.AddItem(QStringLiteral("\tLavadora de carga frontal\tDistribuciones Levante\t12345,75"));
    g.resize(4000 * g.logicalDpiX() / 1440, 200);  // 4000 twips
    EXPECT_TRUE(g.ajustaAnchos({3}, {1, 2}));
    EXPECT_LE(g.anchoColumnas(), g.anchoUtil());
    EXPECT_GE(g.ColWidth(3), g.anchoNecesario(3));
    EXPECT_EQ(g.ColWidth(1), 1250);  // the first name gives half its width, the next the rest
    EXPECT_LT(g.ColWidth(2), 2500);
}

// Columns are drawn in whole pixels: widths whose twips just fit but whose
// pixels, each rounded up, do not still give room, so nothing scrolls.
TEST(AnchosRejilla, ElRedondeoDeCadaColumnaNoLaSacaDeLaRejilla) {
    Rejilla g;
    g.setCols(6);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // 300, 1800, 2500, 2500, 1150, 1150 twips: 626 2/3 pixels, 628 drawn.
    const int anchos[] = {300, 1800, 2500, 2500, 1150, 1150};
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, anchos[c]);
    g.resize(627 + 2 * g.frameWidth(), 200);
    ASSERT_EQ(g.anchoUtil(), 9405);
    EXPECT_GT(g.anchoColumnas(), g.anchoUtil()) << "as drawn";
    EXPECT_TRUE(g.ajustaAnchos({4, 5}, {2, 3}));
    EXPECT_LE(g.anchoColumnas(), g.anchoUtil());
    int px = 0;
    for (int c = 0; c < 6; ++c)
        px += g.rectanguloCelda(0, c).width();
    EXPECT_LE(px, 627);
}

// Texts of every kind a list shows: codes of many lengths, amounts and
// dates, accents and ñ, mixed case and the pairs fonts kern or join (AV,
// To, fi, ffi), the narrowest and widest letters, signs, spaces inside and
// at the ends, a line break.
QStringList textosDeAnchos() {
    QStringList t = {"8412345678905", "8400179103380", "0000000000000", "1111111111111", "4", "10", "-12,50",
                     "1.234.567,89", "1.234.567,89 €", "12,00€", "0,005", "31/12/2026", "01/01/2027", "Ñandú",
                     "ñoño", "ÁÉÍÓÚÜÑ", "áéíóúüñ", "Pingüino", "Camión", "AVAVAVAV", "WAVE", "Tojo", "LT-Yy",
                     "fi", "ffi", "office", "flúor", "iiiiiiiiiiiiiiii", "WWWWWWWWWWWW", "MmMmMm", "llIl1|!",
                     "ºª¿?¡!", "«Sí»", "(x)", "A&B", "50%", "#123", "a_b", "~^`", "x", "X", ".", "Lavadora",
                     "ALMACENES GALLEGOS S.A.", "Almacenes Gallegos S.A.", "Masilla 3 g blanco Orballo",
                     "  lead", "trail   ", "dos  espacios", "Primera\nsegunda", "Sábana bajera 135 cm"};
    for (int i = 0; i < 60; ++i)
        t << QString::number(8400000000000LL + qint64(i) * 7919137LL) << QString::number(i * 37 % 1000) + ",5";
    return t;
}

// The bound a column's measure takes for a text is never below the text's
// width, in every face a grid draws with, and is the same read from the
// text's UTF-16 or from the UTF-8 the grid keeps.
TEST(AnchosRejilla, LaCotaDeUnTextoNoEsMenorQueSuAncho) {
    QFont negrita, cursiva, grande;
    negrita.setBold(true);
    cursiva.setItalic(true);
    grande.setPointSize(16);
    for (const QFont& f : {QFont(), negrita, cursiva, grande}) {
        grid::CotaAnchos cotas(f);
        for (const QString& t : textosDeAnchos()) {
            const std::optional<qreal> c = cotas.cota(t);
            if (c)
                EXPECT_GE(*c, cotas.natural(t)) << t.toStdString() << " " << f.toString().toStdString();
            // The same bound from the text as the grid stores it.
            const QByteArray guardado = t.toUtf8();
            EXPECT_EQ(cotas.cota(QUtf8StringView(guardado)), c) << t.toStdString();
        }
    }
}

// A column measured in one go, its texts bounded and only the widest laid
// out, needs exactly what the delegate measures for its widest text alone,
// whatever their order; widened from just below that it gets exactly that,
// and at that width it is left as it is.
TEST(AnchosRejilla, LaColumnaMideComoElDelegadoCadaTexto) {
    const auto monta = [](Rejilla& g, const QFont& f, const QStringList& filas) {
        g.setFont(f);
        g.setCols(2);
        g.setRows(1);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setColWidth(1, 15);
        for (const QString& t : filas) {
            g.AddItem(QString());
            g.setTextMatrix(g.Rows() - 1, 1, t);
        }
    };
    QFont negrita, grande;
    negrita.setBold(true);
    grande.setPointSize(16);
    const QStringList textos = textosDeAnchos();
    for (const QFont& f : {QFont(), negrita, grande}) {
        SCOPED_TRACE(f.toString().toStdString());
        // Each text alone: the first texts of a column are always laid out.
        Rejilla una;
        monta(una, f, {QString()});
        std::vector<int> solos;
        for (const QString& t : textos) {
            una.setTextMatrix(1, 1, t);
            solos.push_back(una.anchoNecesario(1));
        }
        for (int desde = 0; desde < 4; ++desde) {
            // Each text in turn the widest, the others in another order.
            QStringList filas;
            for (int i = 0; i < int(textos.size()); ++i)
                filas << textos[(desde * 7 + i * (desde + 1)) % textos.size()];
            filas.removeDuplicates();
            for (int k = 0; k < int(textos.size()); k += 5) {
                QStringList parte = filas.mid(0, std::max(3, k));
                int esperado = 0;
                for (const QString& t : parte)
                    esperado = std::max(esperado, solos[size_t(textos.indexOf(t))]);
                Rejilla g;
                monta(g, f, parte);
                ASSERT_EQ(g.anchoNecesario(1), esperado) << desde << " " << k;
                g.setColWidth(1, esperado - 1);
                EXPECT_TRUE(g.ajustaAnchos({1}));
                EXPECT_EQ(g.ColWidth(1), esperado);
                EXPECT_FALSE(g.ajustaAnchos({1}));
            }
        }
    }
}

}  // namespace
