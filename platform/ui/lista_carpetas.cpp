/*
 * Lists folders as indented entries and keeps the current one in m_ruta. A click or a caller goes
 * through fijaRuta(), which settles on an existing folder, refills the list and then emits
 * cambiada. Each entry carries its path in UserRole, as its label is only an indented name.
 */
#include "platform/ui/lista_carpetas.h"

#include "platform/files/unidades.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

ListaCarpetas::ListaCarpetas(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item)
            fijaRuta(item->data(Qt::UserRole).toString());
    });
}

QString ListaCarpetas::rutaDe(int fila) const {
    QListWidgetItem* i = item(fila);
    return i ? i->data(Qt::UserRole).toString() : QString();
}

void ListaCarpetas::fijaRuta(const QString& carpeta) {
    QString c = QDir::cleanPath(carpeta.isEmpty() ? QStringLiteral("/") : carpeta);
    // Climbs to the nearest folder: if only /a/b exists, /a/b/x/y ends at /a/b. The root stops the
    // loop.
    while (!QFileInfo(c).isDir() && c != QStringLiteral("/"))
        c = QFileInfo(c).path();
    const bool distinta = c != m_ruta;
    m_ruta = c;
    rellena();
    if (distinta)
        emit cambiada(m_ruta);
}

void ListaCarpetas::rellena() {
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    clear();
    int actual = -1;
    const QList<unidades::Carpeta> lista = unidades::carpetasDe(m_ruta);
    for (const unidades::Carpeta& c : lista) {
        auto* i = new QListWidgetItem(c.abierta ? abierta : cerrada, QString(c.nivel * 3, u' ') + c.nombre);
        i->setData(Qt::UserRole, c.ruta);
        addItem(i);
        if (c.abierta)
            actual = count() - 1;
    }
    // Selects the last open entry, or nothing when it is -1.
    setCurrentRow(actual);
}
