// Grid row routines, window centring and the focused-box highlight; list,
// grid and settings-line routines.

#include "core/basico/filas.h"
#include "core/basico/listas.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A grid from rows of texts separated by "|".
void llena(Rejilla& r, const QStringList& filas, int fijas = 0) {
    // The first row alone fixes the column count: shorter rows are padded with empty cells and
    // extra pieces of longer ones are dropped. An empty list still gives one column, since
    // splitting an empty string yields one empty piece, and no rows.
    const int columnas = int(filas.value(0).split(u'|').size());
    // Both fixed counts drop to zero before the resize, so a grid that is filled a second time
    // never holds more fixed rows than its new size; the wanted number is set last, once the rows
    // exist.
    r.setFixedRows(0);
    r.setFixedCols(0);
    r.setCols(columnas);
    r.setRows(int(filas.size()));
    for (int f = 0; f < filas.size(); ++f) {
        const QStringList celdas = filas[f].split(u'|');
        for (int c = 0; c < columnas; ++c)
            r.setTextMatrix(f, c, celdas.value(c));
    }
    r.setFixedRows(fijas);
}

// The reverse of llena, fixed rows included. A blank row of two columns reads back as "|", and a
// grid without rows gives an empty list whatever its columns.
QStringList contenidoFilas(const Rejilla& r) {
    QStringList filas;
    for (int f = 0; f < r.Rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < r.Cols(); ++c)
            celdas << r.TextMatrix(f, c);
        filas << celdas.join(u'|');
    }
    return filas;
}

TEST(FilasRejilla, BorraFila) {
    struct Caso {
        QStringList antes;
        int fila;
        QStringList despues;
    };
    const Caso casos[] = {
        {{"1|a", "2|b", "3|c"}, 2, {"1|a", "2|b"}},  // the last row: only shorter
        {{"1|a", "2|b", "3|c"}, 0, {"2|b", "3|c"}},  // column 0 moves too
        {{"1|a", "2|b", "3|c"}, 1, {"1|a", "3|c"}},
        {{"1|a"}, 0, {}},
    };
    for (const Caso& c : casos) {
        Rejilla r;
        llena(r, c.antes);
        Basico::Borra_Fila(r, c.fila);
        EXPECT_EQ(contenidoFilas(r), c.despues) << c.fila;
    }
}

TEST(FilasRejilla, BorraFila_NoBajaDeLasFilasFijas) {
    Rejilla r;
    llena(r, {"Fecha|Importe", "01/02/2026|10"}, 2);
    Basico::Borra_Fila(r, 0);
    // Both rows are fixed, so the count must stay at two although row 0 was asked for. Only the
    // count is checked, not what the cells hold afterwards.
    EXPECT_EQ(r.Rows(), 2);
}

TEST(FilasRejilla, InsertaFila) {
    struct Caso {
        QStringList antes;
        int fila;
        QStringList despues;
    };
    const Caso casos[] = {
        {{"1|a", "2|b", "3|c"}, 2, {"1|a", "2|b", "|", "3|c"}},  // at the last row: it moves down
        {{"1|a", "2|b", "3|c"}, 3, {"1|a", "2|b", "3|c", "|"}},  // just past it: a new last row
        {{"1|a", "2|b"}, 0, {"|", "1|a", "2|b"}},
    };
    for (const Caso& c : casos) {
        Rejilla r;
        llena(r, c.antes);
        Basico::Inserta_Fila(r, c.fila);
        EXPECT_EQ(contenidoFilas(r), c.despues) << c.fila;
        // The inserted row becomes the current one, also when it was added past the end: three
        // rows and position 3 leave Row() at 3.
        EXPECT_EQ(r.Row(), c.fila);
    }
}

TEST(FilasRejilla, NumeraFilas) {
    Rejilla r;
    llena(r, {"x|a", "x|b", "x|c", "x|d"});
    // The second argument is the first row to number, and counting starts at 1 there, not at the
    // row's index. Only column 0 is rewritten.
    Basico::Numera_Filas(r, 0);
    EXPECT_EQ(contenidoFilas(r), (QStringList{"1|a", "2|b", "3|c", "4|d"}));
    llena(r, {"Nº|Fecha", "x|b", "x|c", "x|d"});
    // Starting at row 1 keeps the heading, and row 1 gets the number 1.
    Basico::Numera_Filas(r, 1);
    EXPECT_EQ(contenidoFilas(r), (QStringList{"Nº|Fecha", "1|b", "2|c", "3|d"}));
}

TEST(FilasRejilla, BorraFilaRejilla_DejaLaColumnaCero) {
    Rejilla r;
    llena(r, {"Nº|Código|Uds", "1|A|2", "2|B|3", "3|C|4"}, 1);
    // Unlike Borra_Fila, the contents move up but the numbers stay: "B|3" lands beside number 1,
    // "C|4" beside number 2, and number 3 goes with the last row.
    Basico::Borra_Fila_Rejilla(r, 1);
    EXPECT_EQ(contenidoFilas(r), (QStringList{"Nº|Código|Uds", "1|B|3", "2|C|4"}));
    Basico::Borra_Fila_Rejilla(r, 2);
    EXPECT_EQ(contenidoFilas(r), (QStringList{"Nº|Código|Uds", "1|B|3"}));
}

TEST(CentradoYResalte, CentraFormulario_DebajoDeLaBarra) {
    // The expected position counts from below the bar, so the free height is 900 - 100 = 800. A
    // window of 200 x 400 gives x = (1000 - 200) / 2 = 400 and y = (800 - 400) / 2 = 200; negative
    // results become 0.
    struct Caso {
        QSize ventana;
        QPoint esperada;
    };
    // Client area 1000 x 900 with a button bar 100 high.
    const Caso casos[] = {
        {{200, 400}, {400, 200}},
        {{1200, 1000}, {0, 0}},  // larger than the client area
        {{1000, 800}, {0, 0}},
        {{300, 100}, {350, 350}},
    };
    // The bar height is shared by the whole process, so it is saved here and put back at the end.
    // The loop uses EXPECT, which does not leave the function, so a failed case still reaches that
    // last line.
    const int barra = ui::altoBarra();
    ui::fijaAltoBarra(100);
    for (const Caso& c : casos) {
        QWidget principal;
        principal.resize(1000, 900);
        // The parent owns this widget and deletes it at the end of each pass.
        auto* hija = new QWidget(&principal);
        hija->resize(c.ventana);
        Basico::Centra_Formulario(hija);
        EXPECT_EQ(hija->pos(), c.esperada) << c.ventana.width() << "x" << c.ventana.height();
    }
    ui::fijaAltoBarra(barra);
}

TEST(CentradoYResalte, ResaltaYQuitaResalte) {
    QLineEdit caja(QStringLiteral("Calle Mayor1"));
    Basico::Resalta_Campo(&caja);
    // The whole text is selected: "Calle Mayor1" has 12 characters.
    EXPECT_EQ(caja.selectedText().size(), 12);
    EXPECT_EQ(caja.palette().color(QPalette::Base), QColor(255, 255, 128));
    Basico::Quita_Resalte(&caja);
    EXPECT_EQ(caja.palette().color(QPalette::Base), QColor(255, 255, 255));
    Basico::Resalta_Campo(nullptr);  // nothing to mark: nothing happens
}

TEST(ListasYControles, SeleccionaEnLista) {
    QComboBox combo;
    combo.addItems({"Arial", "Courier New", "Verdana", "Courier New"});
    combo.setCurrentIndex(0);
    // The spy is attached after index 0 is set, so it counts only the change made by the routine
    // itself.
    QSignalSpy clics(&combo, &QComboBox::currentIndexChanged);
    Basico::Selecciona_En_Lista(&combo, QStringLiteral("Courier New"));
    EXPECT_EQ(combo.currentIndex(), 1);  // the first of the two
    EXPECT_EQ(clics.count(), 1);         // its handler ran
    Basico::Selecciona_En_Lista(&combo, QStringLiteral("arial"));
    EXPECT_EQ(combo.currentIndex(), 1);  // capitals count: nothing selected

    QListWidget lista;
    lista.addItems({"Tahoma", "Arial"});
    lista.setCurrentRow(0);
    Basico::Selecciona_En_Lista(&lista, QStringLiteral("Arial"));
    EXPECT_EQ(lista.currentRow(), 1);
    // Accents count as well, and a text that is not found leaves the current row as it was instead
    // of clearing it.
    Basico::Selecciona_En_Lista(&lista, QStringLiteral("Ariál"));
    EXPECT_EQ(lista.currentRow(), 1);
}

TEST(ListasYControles, CopiaLista_QuitaUnaEntrada) {
    QListWidget lista;
    lista.addItems({"A4 3x8", "A4 2x7", "Rollo"});
    // An index of -1, what a list reports with nothing selected, removes nothing.
    Basico::Copia_Lista(&lista, -1);
    EXPECT_EQ(lista.count(), 3);
    Basico::Copia_Lista(&lista, 0);
    // ASSERT stops here on a wrong count, because item() returns null past the end and the next
    // lines dereference it.
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(0)->text(), QStringLiteral("A4 2x7"));
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("Rollo"));
    QComboBox combo;
    combo.addItems({"x", "y", "z"});
    Basico::Copia_Lista(&combo, 2);
    EXPECT_EQ(combo.count(), 2);
    // An index past the end is ignored like -1.
    Basico::Copia_Lista(&combo, 5);
    EXPECT_EQ(combo.count(), 2);
}

}  // namespace
