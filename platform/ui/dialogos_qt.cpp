#include "platform/ui/dialogos_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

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
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        QAbstractButton* boton = tecla->key() == Qt::Key_S ? m_si : tecla->key() == Qt::Key_N ? m_no : nullptr;
        if (!boton)
            return false;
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
    caja.setEscapeButton(no);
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
    for (int i = 0; i < 3; ++i)
        lista << caja.addButton(botones.value(i), QMessageBox::ActionRole);
    caja.exec();
    return int(lista.indexOf(caja.clickedButton())) + 1;
}

QString DialogosQt::entrada(const QString& texto, const QString& titulo, const QString& inicial) {
    bool ok = false;
    QString r = QInputDialog::getText(padre(), titulo, texto, QLineEdit::Normal, inicial, &ok);
    return ok ? r : QString();
}

QString DialogosQt::ficheroAbrir(const QString& titulo, const QString& carpeta, const QString& filtro) {
    return QFileDialog::getOpenFileName(padre(), titulo, carpeta, filtro);
}

QString DialogosQt::ficheroGuardar(const QString& titulo, const QString& inicial, const QString& filtro) {
    return QFileDialog::getSaveFileName(padre(), titulo, inicial, filtro);
}

QString DialogosQt::carpeta(const QString& titulo, const QString& inicial) {
    return QFileDialog::getExistingDirectory(padre(), titulo, inicial);
}

void DialogosQt::pitido() { QApplication::beep(); }

QVariant DialogosQt::modal(const QString&, const std::function<QVariant()>& mostrar) {
    return mostrar ? mostrar() : QVariant();
}

}  // namespace ui
