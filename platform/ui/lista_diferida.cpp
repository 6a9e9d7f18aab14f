/*
 * Fills a combo box from a function only when the box is used. llenaAlUsar() hangs a helper on the
 * box as child and event filter; focus, a click or a key then calls llena(), which does nothing
 * more until vacia() or fija() clears m_llena.
 */
#include "platform/ui/lista_diferida.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace ui {

namespace {

class ListaDiferida : public QObject {
public:
    ListaDiferida(QComboBox* caja, std::function<QStringList()> lista)
        : QObject(caja), m_caja(caja), m_lista(std::move(lista)) {
        setObjectName(kNombre);
    }
    static inline const QString kNombre = QStringLiteral("listaDiferida");

    void llena() {
        if (m_llena)
            return;
        // Set before the function runs, so an event arriving meanwhile does not start a second
        // fill.
        m_llena = true;
        const QString texto = m_caja->currentText();
        const QStringList lista = m_lista();
        // Signals are held back so that refilling does not look like a choice; the earlier state
        // is restored afterwards.
        const bool senales = m_caja->blockSignals(true);
        m_caja->clear();
        m_caja->addItems(lista);
        // Adding to an empty box selects its first entry, so that is undone before the former text
        // is put back. A fixed list that no longer has the text stays unselected.
        m_caja->setCurrentIndex(-1);
        if (m_caja->isEditable())
            m_caja->setEditText(texto);
        else
            m_caja->setCurrentIndex(m_caja->findText(texto));
        m_caja->blockSignals(senales);
    }
    void vacia() { m_llena = false; }
    void fija(std::function<QStringList()> lista) {
        m_lista = std::move(lista);
        m_llena = false;
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            llena();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QComboBox* m_caja;
    std::function<QStringList()> m_lista;
    bool m_llena = false;
};

// Found by its name: the class has no meta-object of its own to be cast by.
ListaDiferida* diferida(QComboBox* caja) {
    // The cast is unchecked: no other direct child of the box may bear this name.
    QObject* o = caja ? caja->findChild<QObject*>(ListaDiferida::kNombre, Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<ListaDiferida*>(o);
}

}  // namespace

void llenaAlUsar(QComboBox* caja, std::function<QStringList()> lista) {
    if (!caja)
        return;
    if (ListaDiferida* d = diferida(caja)) {
        d->fija(std::move(lista));
        return;
    }
    auto* d = new ListaDiferida(caja, std::move(lista));
    caja->installEventFilter(d);
    // An editable box's line edit receives keys and clicks itself, so it needs the filter too.
    if (QLineEdit* linea = caja->lineEdit())
        linea->installEventFilter(d);
}

void llenaYa(QComboBox* caja) {
    if (ListaDiferida* d = diferida(caja))
        d->llena();
}

void vaciaDiferida(QComboBox* caja) {
    if (ListaDiferida* d = diferida(caja))
        d->vacia();
}

}  // namespace ui
