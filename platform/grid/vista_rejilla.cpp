#include "platform/grid/vista_rejilla.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include "platform/grid/rejilla.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {

// A header whose room the grid fixes itself (the fixed rows' height, the
// fixed columns' width): the view takes that size whatever the hint, so the
// hint is that size, not a measure of the first and last hundred sections
// at every relayout of a long list.
class CabeceraFija : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    QSize sizeHint() const override { return minimumSize(); }
};

}  // namespace

// Qt's own delegate, that also hands out the option it draws a cell with.
class DelegadoRejilla : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void preparaOpcion(QStyleOptionViewItem* opcion, const QModelIndex& indice) const {
        initStyleOption(opcion, indice);
    }
};

VistaRejilla::VistaRejilla(Rejilla* rejilla) : VistaTabla(rejilla), m_rejilla(rejilla) {
    setHorizontalHeader(new CabeceraFija(Qt::Horizontal, this));
    setVerticalHeader(new CabeceraFija(Qt::Vertical, this));
    sigueCabeceras();
    m_delegado = new DelegadoRejilla(this);
    setItemDelegate(m_delegado);
    // The old control was never edited in place and had no Qt headers: the
    // headers only reserve the room where the fixed cells are laid over.
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()}) {
        cabecera->hide();
        cabecera->setMinimumSectionSize(1);
        // Fixed sizes: no row or column is ever measured from its contents.
        cabecera->setSectionResizeMode(QHeaderView::Fixed);
        cabecera->setSectionsClickable(false);
        cabecera->setHighlightSections(false);
    }
}

void VistaRejilla::ajusta() {
    executeDelayedItemsLayout();
    updateGeometries();
}

void VistaRejilla::updateGeometries() {
    QTableView::updateGeometries();
    m_rejilla->colocaVistasFijas();
}

void VistaRejilla::mousePressEvent(QMouseEvent* evento) {
    m_rejilla->pulsado(indexAt(evento->position().toPoint()));
    QTableView::mousePressEvent(evento);
}

void VistaRejilla::mouseReleaseEvent(QMouseEvent* evento) {
    QTableView::mouseReleaseEvent(evento);
    emit m_rejilla->clic();
}

void VistaRejilla::mouseDoubleClickEvent(QMouseEvent* evento) {
    QTableView::mouseDoubleClickEvent(evento);
    emit m_rejilla->dobleClic();
}

int VistaRejilla::anchoTexto(const QModelIndex& indice) const {
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    return itemDelegateForIndex(indice)->sizeHint(opcion, indice).width();
}

int VistaRejilla::anchoTextoComo(const QModelIndex& indice, const QString& texto,
                                 std::optional<QStyleOptionViewItem>& opcion) const {
    if (itemDelegateForIndex(indice) != m_delegado)
        return anchoTexto(indice);  // another delegate measures its own way
    if (!opcion) {
        opcion.emplace();
        initViewItemOption(&*opcion);
        m_delegado->preparaOpcion(&*opcion, indice);
    }
    // As QStyledItemDelegate::sizeHint (the grid's model gives no size of
    // its own), with this cell's text.
    opcion->text = m_delegado->displayText(texto, opcion->locale);
    const QWidget* w = opcion->widget;
    const QStyle* estilo = w ? w->style() : QApplication::style();
    return estilo->sizeFromContents(QStyle::CT_ItemViewItem, &*opcion, QSize(), w).width();
}
