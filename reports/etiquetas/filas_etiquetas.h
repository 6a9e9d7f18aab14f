#pragma once
// The rows of a label window: what to print and how many, and their
// editing, as plain routines shared by the article and the client labels.
// The rows come from a locator's grid (row 0 its titles, then one record
// per row) or from a document's lines; the window shows them in its grid
// with paintaRejilla and edits them through these routines.

#include <QList>
#include <QString>
#include <optional>

class Rejilla;

namespace filasEtiquetas {

struct Fila {
    QString codigo;
    QString concepto;
    QString cantidad;  // as text: "1", the document's units as shown, or a whole number written here
    bool operator==(const Fila&) const = default;
};

// A locator's grid: for each row from 1, code from column `colCodigo`,
// concept from `colConcepto`, quantity "1".
QList<Fila> deLocalizador(const Rejilla& rejilla, int colCodigo = 2, int colConcepto = 3);

// The message for a quantity that is not a whole number of labels.
inline const QString kCantidadNoValida = QStringLiteral("La cantidad introducida no es válida.");

// A typed quantity: a number ("," or "."), rounded half to even, within
// 0 ... 32767; nothing for any other text (letters, "", 1e9).
std::optional<int> leeCantidad(const QString& texto);

// Writes a typed quantity into row k, or into every row; false (nothing
// changed) when the text is not a valid quantity or k is not a row.
bool asignaCantidad(QList<Fila>& filas, int k, const QString& texto);
bool asignaCantidadTodas(QList<Fila>& filas, const QString& texto);
// Drops row k; false when there is no such row.
bool quitaFila(QList<Fila>& filas, int k);

// Shows the rows in a grid of five columns without fixed rows (column 0
// fixed and empty, 1 code, 2 concept, 3 quantity, 4 hidden), the rows white
// and light blue in turn from white. The widths are the label window's
// (twips): 360, code, concept, quantity, 0.
void paintaRejilla(Rejilla& rejilla, const QList<Fila>& filas, int anchoCodigo = 1935, int anchoConcepto = 5175,
                   int anchoCantidad = 2055);
// The client labels' grid: four columns (0 fixed and empty, 1 the name,
// 2 the quantity, 3 hidden, the code), coloured the same way.
inline constexpr int kColumnaCantidadClientes = 2;
void paintaRejillaClientes(Rejilla& rejilla, const QList<Fila>& filas, int anchoNombre = 7215, int anchoCantidad = 2055);

}  // namespace filasEtiquetas
