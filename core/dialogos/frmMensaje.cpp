/*
 * Puts a long text in a fixed-size modal window and prints it on request. Muestra goes through
 * modalUnico with a function that fills the box before the user sees it. The print button leads to
 * Imprime, which reads the text back from the box, and the other button just closes the window,
 * with no result for the caller.
 */
#include "core/dialogos/frmMensaje.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/datos/avisos_principal.h"
#include "core/dialogos/modal_unico.h"
#include "platform/printer/impresora_actual.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMensaje::frmMensaje(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmMensaje"));
    setWindowTitle(QStringLiteral("Error"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    m_texto = new QPlainTextEdit(this);
    m_texto->setObjectName(QStringLiteral("txtMensaje"));
    m_texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    aspectoDialogo::letraAzul(m_texto, aspectoDialogo::tahomaNegrita());
    m_texto->setFixedSize(520, 300);

    m_imprimir = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Imprimir, QStringLiteral("Imprimir"),
                                       QStringLiteral("Command26"));
    m_ok = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Aceptar, QStringLiteral("Aceptar"),
                                 QStringLiteral("cmdOk"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(m_texto);
    todo->addLayout(aspectoDialogo::filaBotones({m_imprimir, m_ok}));
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_imprimir, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { close(); });
}

// Prints what the box holds at the moment of the press, not a stored copy of the text given to
// Muestra. The window stays open afterwards.
void frmMensaje::Imprime() {
    // The signal goes out before the printer is fetched, so a directly connected slot has made its
    // choice by the time impresora() is called.
    emit avisosPrincipal::avisos().fijaImpresora();
    impresion::Impresora& impresora = impresion::impresora();
    impresora.setCurrentX(0);
    impresora.setCurrentY(0);
    impresora.Print(m_texto->toPlainText());
    impresion::terminaDocumento(impresora, QStringLiteral("el mensaje"));
}

void frmMensaje::Muestra(const QString& texto) {
    modalUnico::muestra<frmMensaje>(QStringLiteral("frmMensaje"),
                                    [&texto](frmMensaje& w) { w.txtMensaje()->setPlainText(texto); });
}
