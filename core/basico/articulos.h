#pragma once
// The article boxes' lists: the codes and the concepts of Arts that begin
// with what the user typed, read from Ventas.mdb when they are asked for.
// Nothing is loaded at start and nothing needs reloading after the article
// window saves: a shop with 100,000 articles starts without reading them,
// and a box never offers more than a screenful.

#include <QCompleter>
#include <QStringList>
#include <QStringListModel>

class QLineEdit;

namespace db {
class Base;
}

namespace Basico {

// A code is offered as its first 25 characters (trailing blanks removed).
inline constexpr int kLargoCodigoArticulo = 25;
// What a box shows at the most.
inline constexpr int kSugerenciasArticulos = 50;

enum class ListaArticulos {
    Codigos,    // CBarras, in code order
    Conceptos,  // Concepto, in concept order
};

struct Sugerencias {
    bool ok = false;  // false: Ventas.mdb or Arts could not be read
    QStringList textos;
};

// The distinct codes or concepts of Arts that begin with `prefijo` (case
// aside, as Jet compares; "%", "_" and "\" are plain characters), in their
// order, at most `limite`; empty ones are left out. An empty prefix gives
// the first ones.
Sugerencias buscaArticulos(db::Base& ventas, ListaArticulos lista, const QString& prefijo,
                           int limite = kSugerenciasArticulos);
// The same on Ventas.mdb of the data folder, opened for this one query.
Sugerencias buscaArticulos(ListaArticulos lista, const QString& prefijo, int limite = kSugerenciasArticulos);

// The completer's model: the suggestions for the last prefix it was given.
class ModeloArticulos : public QStringListModel {
    Q_OBJECT
public:
    ModeloArticulos(ListaArticulos lista, QObject* padre = nullptr);
    // Refills it from the database; on a failure it is left empty.
    bool busca(const QString& prefijo);

private:
    ListaArticulos m_lista;
};

// Gives `caja` (a line edit, or an editable combo box's) a completer over
// the article codes or concepts: each edit asks the database for the
// entries that begin with the text typed so far. The completer belongs to
// the box.
QCompleter* completaArticulos(QLineEdit* caja, ListaArticulos lista);

}  // namespace Basico
