/*
 * Asks for one series in a modal dialog and returns its name. Devuelve_Serie reads the choices,
 * answers an empty text itself when there are fewer than two, and otherwise shows the dialog with
 * Carga_Series filling its list. Accepting stores the chosen text and sets m_aceptada, without
 * which closeEvent keeps a visible dialog open.
 */
#include "documents/numeracion/frmFijaSerie.h"

#include "documents/numeracion/combo_series.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "platform/ui/ventanas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmFijaSerie::frmFijaSerie(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmFijaSerie"));
    setWindowTitle(QStringLiteral("Seleccione la serie"));
    // Fixed border, title only: no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* label1 = new QLabel(QStringLiteral("Seleccione la serie correspondiente:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_cmbSerie = new QComboBox(this);
    m_cmbSerie->setObjectName(QStringLiteral("cmbSerie"));
    m_cmbSerie->setMinimumWidth(200);
    m_cmdOk = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_cmdOk);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(label1);
    todo->addWidget(m_cmbSerie);
    todo->addLayout(abajo);
    setFixedSize(sizeHint());

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Acepta_Serie(); });
}

void frmFijaSerie::Carga_Series(const series::Eleccion& eleccion) {
    series::llenaCombo(m_cmbSerie, eleccion);
}

void frmFijaSerie::Acepta_Serie() {
    // The answer and the flag are set before accept() ends the dialog, so respuesta() already
    // holds the choice and a close event that comes with accepting is not ignored.
    m_serieElegida = m_cmbSerie->currentIndex() < 0 ? QString("") : m_cmbSerie->currentText();
    m_aceptada = true;
    accept();
}

void frmFijaSerie::closeEvent(QCloseEvent* evento) {
    // Only accepting ends the question (a window manager's close does not).
    if (isVisible() && !m_aceptada) {
        // A dialog that is not on screen does not get here and may close unanswered.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

QString frmFijaSerie::Devuelve_Serie() {
    // Read once, so the list that is counted here is the same one the dialog offers.
    const series::Eleccion eleccion = series::paraElegir();
    if (eleccion.lista.size() <= 1)
        return QString("");  // nothing to choose: the window is never shown
    // Qt centres a dialog over its parent, the main window.
    const QVariant r = modalUnico::muestra<frmFijaSerie>(
        QStringLiteral("frmFijaSerie"), [&eleccion](frmFijaSerie& w) { w.Carga_Series(eleccion); });
    return r.isValid() ? r.toString() : QString("");
}
