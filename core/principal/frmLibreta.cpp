/*
 * Shows the shared notes in a plain editor and writes them back whole. The constructor reads the
 * file and keeps the reason of a failed read in m_errorLectura; Muestra reports it once the window
 * is up, and Graba hands it on so that a file that was not read is not overwritten.
 */
#include "core/principal/frmLibreta.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/basico/filas.h"
#include "core/principal/libreta.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLibreta::frmLibreta(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmLibreta"));
    setWindowTitle(QStringLiteral("Anotaciones"));
    aspectoDialogo::marcoFijo(this, Qt::Window);

    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("Text1"));
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_command1 = aspectoDialogo::aceptar(this, QStringLiteral("Command1"));
    m_command7 = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    connect(m_command1, &QPushButton::clicked, this, &frmLibreta::Graba);
    connect(m_command7, &QPushButton::clicked, this, &QWidget::close);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_command1);
    botones->addWidget(m_command7);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(m_texto, 1);
    todo->addLayout(botones);

    // 7050 x 4560 twips.
    setFixedSize(470, 304);
    m_texto->setPlainText(libreta::Lee(&m_errorLectura));
}

void frmLibreta::Muestra() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmLibreta& w = ui::ventana<frmLibreta>();
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_texto->setFocus();
    QApplication::restoreOverrideCursor();
    // Told only after the wait cursor is gone and the window is visible, empty in this case.
    if (!w.m_errorLectura.isEmpty())
        ui::dialogos().mensaje(w.m_errorLectura, ui::Icono::Aviso);
}

void frmLibreta::Graba() {
    // The second argument is true when the read failed, which makes libreta::Graba refuse. On
    // failure the window stays open with the text still in it; only a successful write reaches
    // close().
    if (QString error; !libreta::Graba(m_texto->toPlainText(), !m_errorLectura.isEmpty(), &error)) {
        ui::dialogos().mensaje(error, ui::Icono::Error);
        return;
    }
    close();
}
