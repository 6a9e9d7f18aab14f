/*
 * Shows each interaction as a modal Qt dialog and turns its outcome into the plain value the
 * interface promises. Message boxes are built on the stack, run with exec() and read through
 * clickedButton(). The three choosers share dialogoFicheros(), which builds and adapts Qt's own
 * chooser, and elegido(), which runs it; each sets its mode between the two. Program windows are
 * run by the function the caller passes to modal().
 */
#include "platform/ui/dialogos_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace ui {

namespace {

// Null when no window of the application is active; the dialog then has no parent.
QWidget* padre() { return QApplication::activeWindow(); }

QMessageBox::Icon iconoQt(Icono icono) {
    switch (icono) {
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Aviso: return QMessageBox::Warning;
    case Icono::Error: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

// S and N answer a question, alone or with Alt (the buttons' access keys),
// whichever of its parts has the focus.
class TeclasSiNo : public QObject {
public:
    // A key press goes to the part that has the focus, so the box and each child get the filter.
    // Only children present now are covered: the buttons must be added first.
    TeclasSiNo(QMessageBox& caja, QAbstractButton* si, QAbstractButton* no) : m_si(si), m_no(no) {
        caja.installEventFilter(this);
        for (QWidget* w : caja.findChildren<QWidget*>())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Alt and Shift are not in this mask, so Alt+S and a capital S answer too, while Ctrl+S is
        // left alone.
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        QAbstractButton* boton = tecla->key() == Qt::Key_S ? m_si : tecla->key() == Qt::Key_N ? m_no : nullptr;
        if (!boton)
            return false;
        // click() ends the box as the mouse would, so clickedButton() reports it; returning true
        // keeps the key from being handled a second time.
        boton->click();
        return true;
    }

private:
    QAbstractButton* m_si;
    QAbstractButton* m_no;
};

}  // namespace

void DialogosQt::mensaje(const QString& texto, Icono icono, const QString& titulo) {
    QMessageBox caja(iconoQt(icono), titulo, texto, QMessageBox::Ok, padre());
    caja.exec();
}

bool DialogosQt::pregunta(const QString& texto, const QString& titulo, Icono icono, PorDefecto defecto) {
    QMessageBox caja(iconoQt(icono), titulo, texto, QMessageBox::NoButton, padre());
    QPushButton* si = caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    caja.setDefaultButton(defecto == PorDefecto::No ? no : si);
    // Esc and closing the window answer No, even when Yes is the default button.
    caja.setEscapeButton(no);
    // Created after both buttons so that it finds them, and declared after the box so that it is
    // destroyed before it.
    const TeclasSiNo teclas(caja, si, no);
    caja.exec();
    return caja.clickedButton() == si;
}

bool DialogosQt::aceptaCancela(const QString& texto, const QString& titulo, Icono icono) {
    QMessageBox caja(iconoQt(icono), titulo, texto, QMessageBox::NoButton, padre());
    QPushButton* acepta = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    QPushButton* cancela = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caja.setDefaultButton(acepta);
    caja.setEscapeButton(cancela);
    caja.exec();
    return caja.clickedButton() == acepta;
}

int DialogosQt::tresOpciones(const QString& texto, const QString& titulo, const QStringList& botones) {
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, padre());
    QList<QAbstractButton*> lista;
    // value() gives an empty caption when fewer than three are passed, where indexing would be out
    // of range.
    for (int i = 0; i < 3; ++i)
        lista << caja.addButton(botones.value(i), QMessageBox::ActionRole);
    caja.exec();
    // The second button has index 1 and answers 2; a button not in the list has index -1 and
    // answers 0.
    return int(lista.indexOf(caja.clickedButton())) + 1;
}

QString DialogosQt::entrada(const QString& texto, const QString& titulo, const QString& inicial) {
    bool ok = false;
    QString r = QInputDialog::getText(padre(), titulo, texto, QLineEdit::Normal, inicial, &ok);
    // OK on an empty box also gives an empty text, so callers can't tell it from a cancel with
    // isEmpty().
    return ok ? r : QString();
}

namespace {

// The chooser's file list with each day as the program writes days: the
// model of Qt's chooser writes them in the system's language ("19 Dec").
class FicherosEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int rol) const override {
        // Column 3 of QFileSystemModel is the modification time. Only its displayed text is
        // replaced; other roles and columns pass through. The index belongs to this proxy, so it
        // is mapped before the source model is asked.
        if (rol == Qt::DisplayRole && indice.column() == 3)
            if (auto* m = qobject_cast<QFileSystemModel*>(sourceModel()))
                return QLocale().toString(m->lastModified(mapToSource(indice)), QStringLiteral("dd/MM/yyyy HH:mm"));
        return QIdentityProxyModel::data(indice, rol);
    }
};

QString elegido(QFileDialog& d) {
    // Cancelling and an empty selection both give an empty text; of several files only the first
    // would be returned.
    if (d.exec() != QDialog::Accepted) return {};
    const QStringList f = d.selectedFiles();
    return f.isEmpty() ? QString() : f.front();
}

}  // namespace

QFileDialog* dialogoFicheros(QWidget* padre, const QString& titulo, const QString& inicial, const QString& filtro) {
    auto* d = new QFileDialog(padre, titulo, inicial, filtro);
    // The proxy model and the child widgets looked up below belong to Qt's own chooser; a native
    // one would use neither.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setProxyModel(new FicherosEnEspanol(d));
    // The size, kind and day columns as wide as what they hold, each time
    // a folder's list has been read.
    if (auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView")))
        if (auto* m = d->findChild<QFileSystemModel*>())
            QObject::connect(m, &QFileSystemModel::directoryLoaded, lista, [lista] {
                // Column 0, the name, keeps its width. The list is also the connection's context,
                // so this no longer runs once it is destroyed.
                for (int c = 1; c <= 3; ++c) lista->resizeColumnToContents(c);
            });
    return d;
}

QString DialogosQt::ficheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) {
    // The chooser is deleted on return even though it has a parent, so none pile up under the
    // window.
    std::unique_ptr<QFileDialog> d(dialogoFicheros(padre(), titulo, carpeta, filtro));
    d->setFileMode(QFileDialog::ExistingFile);
    return elegido(*d);
}

QString DialogosQt::ficheroGuardar(const QString& titulo, const QString& inicial, const QString& filtro) {
    std::unique_ptr<QFileDialog> d(dialogoFicheros(padre(), titulo, inicial, filtro));
    // The file mode stays at Qt's default, AnyFile, so a name that does not exist yet can be
    // chosen.
    d->setAcceptMode(QFileDialog::AcceptSave);
    return elegido(*d);
}

QString DialogosQt::carpeta(const QString& titulo, const QString& inicial) {
    std::unique_ptr<QFileDialog> d(dialogoFicheros(padre(), titulo, inicial, QString()));
    d->setFileMode(QFileDialog::Directory);
    d->setOption(QFileDialog::ShowDirsOnly);
    return elegido(*d);
}

void DialogosQt::pitido() { QApplication::beep(); }

QVariant DialogosQt::modal(const QString&, const std::function<QVariant()>& mostrar) {
    // The name serves only recording services; an empty function gives an invalid QVariant.
    return mostrar ? mostrar() : QVariant();
}

}  // namespace ui
