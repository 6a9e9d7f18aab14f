/*
 * Lets the user edit the issuer's lines and the place of issue of the receipts. Entrar loads the
 * file into the boxes before showing the window, and Aceptar checks them, builds an Ajustes from
 * their text and saves it. The two ends share m_lectura, the state of the last read, which decides
 * whether saving is allowed.
 */
#include "money/recibos/frmConfRec.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/recibos/ajustes_recibos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmConfRec::frmConfRec(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmConfRec"));
    setWindowTitle(QStringLiteral("Configuración de Recibos."));
    aspectoFichas::fondo(this);
    m_Text1 = new QPlainTextEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    // Tab goes on to the next box and is not typed into the address.
    m_Text1->setTabChangesFocus(true);
    m_Text1->setFixedHeight(aspectoFichas::px(975));
    aspectoFichas::letraCaja(m_Text1, aspectoFichas::kAzulOscuro);
    m_Text2 = aspectoFichas::caja(this, "Text2", 50, aspectoFichas::kAzulOscuro);
    auto* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Command2"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command3"));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Nombre y Domicilio del Expedidor:"), m_Text1));
    todo->addWidget(m_Text1);
    todo->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Localidad de Expedición:"), m_Text2));
    todo->addWidget(m_Text2);
    todo->addLayout(aspectoDialogo::filaBotones({ok, salir}));
    setMinimumWidth(aspectoFichas::px(4650));
    setTabOrder(m_Text1, m_Text2);
    connect(ok, &QPushButton::clicked, this, &frmConfRec::Aceptar);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

void frmConfRec::Entrar() {
    frmConfRec& w = ui::ventana<frmConfRec>();
    // Reading before showing discards whatever was typed and not accepted in an earlier opening.
    w.Lee_Configuracion();
    aspectoFichas::presenta(&w);
    w.m_Text1->setFocus();
}

void frmConfRec::Lee_Configuracion() {
    // The read state is kept in the member because Aceptar needs it later. After a failed read the
    // warning is shown and the boxes are still filled, with the defaults.
    const recibos::Ajustes a = recibos::Ajustes::carga(&m_lectura);
    if (!m_lectura.ok())
        ui::dialogos().mensaje(m_lectura.aviso(), ui::Icono::Aviso);
    m_Text2->setText(a.localidad);
    m_Text1->setPlainText(a.textoExpedidor());
}

bool frmConfRec::Aceptar() {
    // Only the place is required; an empty issuer is accepted and saved as such.
    if (m_Text2->text().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Es necesaria la localidad."), ui::Icono::Aviso);
        m_Text2->setFocus();
        return false;
    }
    recibos::Ajustes a;
    a.localidad = m_Text2->text();
    a.expedidor = recibos::Ajustes::lineas(m_Text1->toPlainText());
    // On failure the window stays open with the typed text, so nothing has to be entered again.
    if (!a.guarda(&m_lectura)) {
        ui::dialogos().mensaje(QStringLiteral("No se ha podido guardar la configuración de recibos (%1).")
                                   .arg(recibos::kFicheroAjustes),
                               ui::Icono::Error);
        return false;
    }
    ui::cierra(this);
    return true;
}

// Enter has to break the line in the issuer's box, since each line becomes a record of its own;
// the other boxes follow the common rule.
bool frmConfRec::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_Text1 && ui::ConTeclas::enterPasaDeCampo(campo);
}
