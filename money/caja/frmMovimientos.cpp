/*
 * Edits one movement at a time, either a new one or one already stored. The window's state is
 * m_ID_Actual (-1 while the movement is new) plus m_Ano_Actual, the year file it belongs to;
 * Muestra_Movimiento fills every box from that pair. Saving and deleting pass the same pair to the
 * movimientos functions and then return to a blank movement, ready for the next entry. When opened
 * for the till closing, a successful save refreshes the closing and closes the window instead.
 */
#include "money/caja/frmMovimientos.h"

#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "money/caja/formas_pago.h"
#include "core/datos/aperturas.h"
#include "money/caja/aperturas_caja.h"
#include "money/caja/movimientos.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "core/dialogos/boton_fecha.h"

#include <QButtonGroup>
#include <algorithm>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The order of creation matters in places: the date button needs its box, and the event filters
// are installed once the boxes exist.
frmMovimientos::frmMovimientos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmMovimientos"));
    setWindowTitle(QStringLiteral("Movimientos extraordinarios"));
    aspectoFichas::fondo(this);

    m_txtNumero = aspectoFichas::caja(this, "txtNumero", 10, aspectoFichas::kAzulOscuro);
    m_txtFecha = aspectoFichas::caja(this, "txtFecha", 10, aspectoFichas::kAzulOscuro);
    auto* picture6 = tallerUi::botonFecha(this, QStringLiteral("Picture6"), m_txtFecha);
    m_cmbBanco = aspectoFichas::comboEditable(this, "cmbBanco");
    m_txtConcepto = new QPlainTextEdit(this);
    m_txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    // Without this, Tab would insert a tab character in the concept instead of moving on to the
    // amount.
    m_txtConcepto->setTabChangesFocus(true);
    m_txtConcepto->setFixedHeight(80);
    aspectoFichas::letraCaja(m_txtConcepto, aspectoFichas::kAzulOscuro);
    m_txtImporte = aspectoFichas::cajaImporte(this, "txtImporte", 20);
    m_entrada = new QRadioButton(QStringLiteral("&Entrada"), this);
    m_entrada->setObjectName(QStringLiteral("Option1_0"));
    m_salida = new QRadioButton(QStringLiteral("&Salida"), this);
    m_salida->setObjectName(QStringLiteral("Option1_1"));
    // Both buttons share a group so that Muestra_Movimiento can suspend its exclusivity and leave
    // neither checked.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(m_entrada, 0);
    grupo->addButton(m_salida, 1);
    m_borrar = aspectoFichas::boton(this, aspectoFichas::Boton::Borrar, QStringLiteral("Command1"));
    auto* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));

    using aspectoFichas::etiqueta;
    auto* rejilla = new QGridLayout;
    auto* fila0 = new QHBoxLayout;
    fila0->addWidget(m_txtNumero);
    fila0->addWidget(etiqueta(this, QStringLiteral("&Fecha:"), m_txtFecha));
    fila0->addWidget(m_txtFecha);
    fila0->addWidget(picture6);
    rejilla->addWidget(etiqueta(this, QStringLiteral("&Número:"), m_txtNumero), 0, 0);
    rejilla->addLayout(fila0, 0, 1);
    rejilla->addWidget(etiqueta(this, QStringLiteral("&Caja/Bancos:"), m_cmbBanco), 1, 0);
    rejilla->addWidget(m_cmbBanco, 1, 1);
    rejilla->addWidget(etiqueta(this, QStringLiteral("C&oncepto:"), m_txtConcepto), 2, 0, Qt::AlignTop);
    rejilla->addWidget(m_txtConcepto, 2, 1);
    auto* fila3 = new QHBoxLayout;
    fila3->addWidget(m_txtImporte);
    fila3->addWidget(m_entrada);
    fila3->addWidget(m_salida);
    rejilla->addWidget(etiqueta(this, QStringLiteral("&Importe:"), m_txtImporte), 3, 0);
    rejilla->addLayout(fila3, 3, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(aspectoDialogo::filaBotones({m_borrar, ok, salir}));

    // Tab goes number, date, bank, concept, amount, whatever the order in which the widgets were
    // created.
    setTabOrder(m_txtNumero, m_txtFecha);
    setTabOrder(m_txtFecha, m_cmbBanco);
    setTabOrder(m_cmbBanco, m_txtConcepto);
    setTabOrder(m_txtConcepto, m_txtImporte);
    m_txtNumero->installEventFilter(this);
    m_txtConcepto->installEventFilter(this);

    connect(ok, &QPushButton::clicked, this, &frmMovimientos::Acepta_Movimiento);
    connect(m_borrar, &QPushButton::clicked, this, &frmMovimientos::Elimina_Movimiento);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
}

// Watches two boxes: the number, to look a movement up on leaving it, and the concept, to catch
// Enter. The focus event is still passed on after the lookup, because the box needs it for its own
// handling, while Enter is swallowed so that no line break is inserted. Focus moved by code counts
// as leaving too.
bool frmMovimientos::eventFilter(QObject* objeto, QEvent* evento) {
    // Leaving the number box for another box shows that number's movement;
    // a message box or another window taking the focus is no leaving.
    if (objeto == m_txtNumero && evento->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            Busca_Por_Numero();
    }
    // Enter in the concept moves on to the amount, as in every other box.
    if (objeto == m_txtConcepto && ui::esEnter(evento)) {
        m_txtImporte->setFocus();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmMovimientos::Entrar(qint64 ID_Entrada, int Ano_Entrada) {
    ui::ventana<frmMovimientos>().abre(ID_Entrada, Ano_Entrada, false);
}

// Opens the window as usual and then writes the proposal over it. The order matters: abre fills
// every box through Muestra_Movimiento and would wipe out anything set earlier.
void frmMovimientos::Entrar_Al_Cierre(qint64 ID_Entrada, const QString& Fecha) {
    frmMovimientos& w = ui::ventana<frmMovimientos>();
    const QDate dia = vb::CDateDia(Fecha);
    // With an unreadable date the current year is used, and the date box keeps what abre put
    // there.
    w.abre(ID_Entrada, dia.isValid() ? dia.year() : Basico::anoActual(), true);
    w.m_cmbBanco->setCurrentText(QStringLiteral("Caja"));
    w.m_txtConcepto->setPlainText(QStringLiteral("Salida de caja al cierre día: ") + Fecha);
    // Dated on the day it closes, the exit counts in that day's closing.
    if (dia.isValid())
        w.m_txtFecha->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    w.m_salida->setChecked(true);
    // The amount is the one thing not proposed, so the cursor waits there.
    w.m_txtImporte->setFocus();
}

// Sets the whole state before anything is shown. Muestra_Movimiento goes last because it reads
// that state and sets the bank, which refilling the list would disturb.
void frmMovimientos::abre(qint64 id, int ano, bool alCierre) {
    m_boAl_Cierre = alCierre;
    m_ID_Actual = id;
    // Forgets the number remembered from an earlier use of the window, so the first proposal comes
    // entirely from what is stored.
    m_Num_Siguiente = -1;
    m_Ano_Actual = ano;
    Carga_Bancos();
    aspectoFichas::presenta(this);
    Muestra_Movimiento();
}

// Refilling changes the combo's text, so what was in it is restored afterwards, even if it is not
// one of the listed banks.
void frmMovimientos::Carga_Bancos() {
    const QString texto = m_cmbBanco->currentText();
    m_cmbBanco->clear();
    m_cmbBanco->addItems(formasPago::bancos());
    m_cmbBanco->setCurrentText(texto);
}

int frmMovimientos::Devuelve_Siguiente_Numero() {
    // Read again for every new movement: another station may have stored
    // the number since, and leaving the number box would open its movement.
    m_Num_Siguiente = std::max(m_Num_Siguiente, int(movimientos::siguienteNumero()));
    return m_Num_Siguiente;
}

// Shows the movement of m_ID_Actual, or a blank one dated today when there is none.
void frmMovimientos::Muestra_Movimiento() {
    std::optional<movimientos::Movimiento> m;
    if (m_ID_Actual != -1) {
        m = movimientos::carga(m_Ano_Actual, m_ID_Actual);
        // A movement that cannot be loaded turns into a new one. The ID has to be reset as well,
        // or a later save would try to update a row that was not found.
        if (!m)
            m_ID_Actual = -1;
    }
    auto* grupo = m_entrada->group();
    if (!m) {
        // A new movement belongs to the current year, which is also where Busca_Por_Numero will
        // look next.
        m_Ano_Actual = Basico::anoActual();
        m_txtNumero->setText(QString::number(Devuelve_Siguiente_Numero()));
        m_txtFecha->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
        m_cmbBanco->setCurrentText(QStringLiteral("Caja"));
        m_txtConcepto->clear();
        m_txtImporte->clear();
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. With neither marked, Acepta_Movimiento makes the user choose a
        // direction.
        grupo->setExclusive(false);
        m_entrada->setChecked(false);
        m_salida->setChecked(false);
        grupo->setExclusive(true);
        // Nothing is stored yet, so there is nothing to delete.
        m_borrar->hide();
    } else {
        m_txtNumero->setText(QString::number(m->Numero));
        m_txtFecha->setText(Basico::Fecha_Con_Barras(m->Fecha));
        m_cmbBanco->setCurrentText(m->Banco);
        m_txtConcepto->setPlainText(m->Concepto);
        m_txtImporte->setText(Basico::Formato_Importe(m->Cantidad));
        grupo->setExclusive(false);
        // In the stored field 0 is an entry and 1 an exit. Any other value leaves both buttons
        // unchecked.
        m_entrada->setChecked(m->Entrada == 0);
        m_salida->setChecked(m->Entrada == 1);
        grupo->setExclusive(true);
        m_borrar->show();
    }
    m_txtConcepto->setFocus();
}

void frmMovimientos::Nuevo_Movimiento() {
    m_ID_Actual = -1;
    m_Ano_Actual = Basico::anoActual();
    Muestra_Movimiento();
}

// Looks for the typed number in the year file now in use. If it is found, that movement is shown;
// text that is not a whole number, or a number nobody holds, starts a new movement, which replaces
// the typed number with the proposed one.
void frmMovimientos::Busca_Por_Numero() {
    const QString t = m_txtNumero->text().trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    const auto m = ok ? movimientos::buscaPorNumero(m_Ano_Actual, n) : std::nullopt;
    if (!m) {
        Nuevo_Movimiento();
        return;
    }
    m_ID_Actual = m->ID;
    Muestra_Movimiento();
}

// Checks the boxes, saves, and decides what the window does next. On any failure it returns early
// with the boxes as they were.
void frmMovimientos::Acepta_Movimiento() {
    // The same coding as the stored field, plus -1 when neither is marked, which comprueba
    // rejects.
    const int entrada = m_entrada->isChecked() ? 0 : m_salida->isChecked() ? 1 : -1;
    const movimientos::Comprobacion c = movimientos::comprueba({m_txtNumero->text(), m_txtFecha->text(),
                                                                m_cmbBanco->currentText(),
                                                                m_txtConcepto->toPlainText(), m_txtImporte->text(),
                                                                entrada});
    if (!c.movimiento) {
        ui::dialogos().mensaje(c.mensaje, ui::Icono::Aviso);
        // The cursor goes to the box at fault. Ninguno is used for the missing direction, which
        // has no box to type in.
        switch (c.foco) {
        case movimientos::Campo::Fecha: m_txtFecha->setFocus(); break;
        case movimientos::Campo::Numero: m_txtNumero->setFocus(); break;
        case movimientos::Campo::Banco: m_cmbBanco->setFocus(); break;
        case movimientos::Campo::Concepto: m_txtConcepto->setFocus(); break;
        case movimientos::Campo::Importe: m_txtImporte->setFocus(); break;
        case movimientos::Campo::Ninguno: break;
        }
        return;
    }
    movimientos::Movimiento m = *c.movimiento;
    // comprueba always returns ID -1; the window's own ID is what makes guarda update the stored
    // row instead of adding one.
    m.ID = m_ID_Actual;
    // m_Ano_Actual is the year file the movement came from. The typed date may belong to another
    // year, and guarda compares the two to decide whether it has to move.
    const movimientos::Guardado g = movimientos::guarda(m, m_Ano_Actual);
    if (!g.resultado) {
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Aviso);
        return;  // what was typed stays for another try
    }
    // The number returned is used, not the typed one, because guarda may have assigned a higher
    // one.
    if (g.contadorSubido)
        m_Num_Siguiente = int(g.Numero) + 1;
    if (m_boAl_Cierre) {
        (void)aperturas::abre(aperturasCaja::kRefrescaCierre);
        ui::cierra(this);
        return;
    }
    Nuevo_Movimiento();
}

// Deletes by ID and year after asking. The button is hidden for a new movement, but the check on
// -1 also covers calls from elsewhere.
void frmMovimientos::Elimina_Movimiento() {
    if (m_ID_Actual == -1)
        return;
    if (!ui::dialogos().pregunta(QStringLiteral("Está seguro de eliminar el movimiento actual?")))
        return;
    if (const db::Resultado r = movimientos::elimina(m_Ano_Actual, m_ID_Actual); !r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
        return;
    }
    Nuevo_Movimiento();
}
