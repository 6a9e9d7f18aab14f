#include "core/basico/articulos.h"

#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/vb/textos.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>

namespace Basico {

namespace {

QString columna(ListaArticulos lista) {
    return lista == ListaArticulos::Codigos ? QStringLiteral("CBarras") : QStringLiteral("Concepto");
}

}  // namespace

Sugerencias buscaArticulos(db::Base& ventas, ListaArticulos lista, const QString& prefijo, int limite) {
    const QString col = columna(lista);
    QString sql = QStringLiteral("SELECT ") + col + QStringLiteral(" FROM Arts WHERE ");
    db::Parametros params;
    if (prefijo.isEmpty()) {
        sql += col + QStringLiteral(" <> ''");
    } else {
        // The range lets the key column's index serve the search (LIKE is our
        // own function, which no index serves); the LIKE keeps the answer
        // exactly what the database's own matching gives.
        const db::RangoPrefijo rango = db::rangoPrefijo(col, prefijo);
        sql += rango.sql + QStringLiteral(" AND ") + col + QStringLiteral(" LIKE ?") + db::kEscapeLike;
        params = rango.valores;
        params << db::literalLike(prefijo) + u'%';
    }
    // One row per text (case aside); a few more than asked, for the codes
    // that become equal once cut.
    sql += QStringLiteral(" GROUP BY ") + col + QStringLiteral(" ORDER BY ") + col + QStringLiteral(" LIMIT ?");
    params << limite + 8;
    const db::Filas filas = ventas.consulta(sql, params);
    Sugerencias r;
    r.ok = filas.ok;
    for (const db::Fila& f : filas) {
        QString texto = f.texto(col);
        if (lista == ListaArticulos::Codigos) {
            texto = vb::fijo(texto, kLargoCodigoArticulo);
            while (texto.endsWith(u' '))
                texto.chop(1);
        }
        if (!texto.isEmpty() && (r.textos.isEmpty() || r.textos.last() != texto))
            r.textos << texto;
        if (r.textos.size() == limite)
            break;
    }
    return r;
}

Sugerencias buscaArticulos(ListaArticulos lista, const QString& prefijo, int limite) {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return {};
    return buscaArticulos(ventas, lista, prefijo, limite);
}

ModeloArticulos::ModeloArticulos(ListaArticulos lista, QObject* padre) : QStringListModel(padre), m_lista(lista) {}

bool ModeloArticulos::busca(const QString& prefijo) {
    const Sugerencias s = buscaArticulos(m_lista, prefijo);
    setStringList(s.textos);
    return s.ok;
}

namespace {

// While its list is open a completer keeps Enter from the box's own key
// handling (it hands the key to the box past its event filters), so a code
// typed in full, or read by a scanner that ends with Enter, would need a
// second Enter to move on. Here Enter takes the highlighted entry, if any,
// closes the list and reaches the box as any other Enter does.
class CompletadorArticulos : public QCompleter {
public:
    CompletadorArticulos(QAbstractItemModel* modelo, QLineEdit* caja) : QCompleter(modelo, caja), m_caja(caja) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o == popup() && popup()->isVisible()) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                const QModelIndex elegida = popup()->currentIndex();
                const QString texto = elegida.isValid() ? elegida.data(completionRole()).toString() : QString();
                QKeyEvent copia(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
                popup()->hide();
                if (elegida.isValid() && m_caja) {
                    m_caja->setText(texto);
                    emit activated(texto);
                }
                if (m_caja)
                    QCoreApplication::sendEvent(m_caja, &copia);
                return true;
            }
        }
        return QCompleter::eventFilter(o, e);
    }

private:
    QPointer<QLineEdit> m_caja;
};

}  // namespace

QCompleter* completaArticulos(QLineEdit* caja, ListaArticulos lista) {
    auto* modelo = new ModeloArticulos(lista, caja);
    // Connected before the completer listens to the box, so the model holds
    // the new prefix's entries when the completer filters them.
    QObject::connect(caja, &QLineEdit::textEdited, modelo, &ModeloArticulos::busca);
    auto* completador = new CompletadorArticulos(modelo, caja);
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    // The database's order is the collation's, not Qt's.
    completador->setModelSorting(QCompleter::UnsortedModel);
    completador->setMaxVisibleItems(12);
    caja->setCompleter(completador);
    return completador;
}

}  // namespace Basico
