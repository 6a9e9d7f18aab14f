/*
 * Edits the payment methods in memory and writes them all on accept. Entrar loads m_lista and the
 * banks, Introduce_Linea and Pulsa_Fila change the list, and Guarda_Formas_Pago saves it. The
 * rules belong to formasPago::Lista; the code here hands it the texts of the boxes and shows its
 * answers. Grid row n stands for list row n - 1, because row 0 holds the titles, so a change to
 * the list has to be followed by Muestra_Lista.
 */
#include "money/caja/frmFPago.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFPago::frmFPago(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmFPago"));
    setWindowTitle(QStringLiteral("Formas de pago"));
    aspectoDialogo::marcoFijo(this, Qt::Window);
    aspectoDialogo::fondoAzulVioleta(this);

    // The limit of 50 is the one introduce checks; the bank box gets none here, so introduce is
    // what stops a longer bank.
    m_txtNombre = aspectoFichas::caja(this, "txtNombre", 50);
    m_cmbBanco = aspectoFichas::comboEditable(this, "cmbBanco");
    m_txtComision = aspectoFichas::caja(this, "txtComision");
    auto* picture3 = new QPushButton(QStringLiteral("↵"), this);
    picture3->setObjectName(QStringLiteral("Picture3"));
    picture3->setToolTip(QStringLiteral("Introducir la línea"));
    picture3->setAutoDefault(false);
    picture3->setFocusPolicy(Qt::NoFocus);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(500, 220);
    auto* ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command7"));

    auto* linea = new QGridLayout;
    const char* titulos[] = {"&Nombre:", "&Banco:", "C&omisión(%):"};
    QWidget* cajas[] = {m_txtNombre, m_cmbBanco, m_txtComision};
    // The two arrays run in parallel: title i goes above box i, so a new field needs an entry in
    // both and a higher loop bound.
    for (int i = 0; i < 3; ++i) {
        auto* l = aspectoFichas::etiqueta(this, QString::fromUtf8(titulos[i]), cajas[i]);
        l->setAlignment(Qt::AlignCenter);
        linea->addWidget(l, 0, i);
        linea->addWidget(cajas[i], 1, i);
    }
    linea->addWidget(picture3, 1, 3);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(linea);
    todo->addWidget(m_grid, 1);
    todo->addLayout(aspectoDialogo::filaBotones({ok, salir}));

    connect(m_txtComision, &QLineEdit::returnPressed, this, &frmFPago::Introduce_Linea);
    connect(picture3, &QPushButton::clicked, this, &frmFPago::Introduce_Linea);
    // Less one for the title row, so a click there arrives as -1 and Pulsa_Fila drops it.
    connect(m_grid, &Rejilla::clic, this, [this] { Pulsa_Fila(m_grid->Row() - 1); });
    connect(ok, &QPushButton::clicked, this, &frmFPago::Guarda_Formas_Pago);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    Prepara_Rejilla();
}

// Enter in the commission box enters the line, so it must not also move to the next field.
bool frmFPago::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtComision;
}

void frmFPago::Entrar() {
    frmFPago& w = ui::ventana<frmFPago>();
    bool ok = false;
    QList<formasPago::FormaPago> leidas = formasPago::lee(&ok);
    // An accept rewrites the whole table: a list that could not be read is
    // never shown, or the accept would empty FPago.
    if (!ui::lecturaCompleta(&w, ok, QStringLiteral("No se pudieron leer las formas de pago.")))
        return;
    // The fresh Lista also forgets a row that was chosen for editing, along with changes not
    // saved.
    w.m_lista = formasPago::Lista(std::move(leidas));
    // Clearing an editable combo also empties its text, so the bank written there is kept aside
    // while the choices are reloaded.
    const QString banco = w.m_cmbBanco->currentText();
    w.m_cmbBanco->clear();
    w.m_cmbBanco->addItems(formasPago::bancos());
    w.m_cmbBanco->setCurrentText(banco);
    w.Muestra_Lista();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
}

void frmFPago::Prepara_Rejilla() {
    Rejilla& g = *m_grid;
    grid::cabecera(g,
                   {{QString(), 250},
                    {QStringLiteral("Nombre"), 2895},
                    {QStringLiteral("Banco"), 2895},
                    {QStringLiteral("Comisión(%)"), 1455},
                    {QString(), 0}},
                   1);
}

void frmFPago::Muestra_Lista() {
    Rejilla& g = *m_grid;
    g.setRows(1);
    for (const formasPago::FormaPago& f : m_lista.filas())
        g.AddItem(QString() + u'\t' + f.Nombre + u'\t' + f.Banco + u'\t' +
                  (f.Comision == 0 ? QString() : formasPago::textoComision(f.Comision)));
    // The commission whole within the grid: the name, then the bank, give the room.
    g.ajustaAnchos({3}, {1, 2});
    // Column 4 is the zero-width one, so no visible cell stays current.
    g.setCol(4);
}

void frmFPago::Limpia_Linea() {
    m_txtNombre->clear();
    m_cmbBanco->setCurrentText(QString());
    m_txtComision->clear();
    m_txtNombre->setFocus();
}

void frmFPago::Introduce_Linea() {
    const formasPago::Respuesta r =
        m_lista.introduce({m_txtNombre->text(), m_cmbBanco->currentText(), m_txtComision->text()});
    // Refilled before the answer is looked at, because introduce may have taken the chosen row out
    // even when it refuses the line; the boxes still hold its text.
    Muestra_Lista();
    if (!r.ok) {
        ui::dialogos().mensaje(r.mensaje, ui::Icono::Aviso);
        // A refused commission moves no focus: when the line was entered with Enter, the cursor
        // was in that box already.
        if (r.foco == formasPago::Campo::Nombre)
            m_txtNombre->setFocus();
        else if (r.foco == formasPago::Campo::Banco)
            m_cmbBanco->setFocus();
        return;
    }
    Limpia_Linea();
}

void frmFPago::Pulsa_Fila(int fila) {
    if (fila < 0 || fila >= m_lista.filas().size())
        return;
    // Asked before the question, so a protected row is offered neither deletion nor editing.
    const formasPago::Respuesta r = m_lista.puedeTocar(fila);
    m_grid->setCol(4);
    if (!r.ok) {
        ui::dialogos().mensaje(r.mensaje, ui::Icono::Aviso);
        return;
    }
    // A "no" is not a cancel: it chooses the row for editing and puts its values over whatever the
    // boxes held.
    if (ui::dialogos().pregunta(QStringLiteral("¿ Desea eliminar la forma de pago seleccionada ?"))) {
        m_lista.elimina(fila);
    } else {
        const formasPago::Linea l = m_lista.elige(fila);
        m_txtNombre->setText(l.nombre);
        m_cmbBanco->setCurrentText(l.banco);
        m_txtComision->setText(l.comision);
    }
    Muestra_Lista();
    m_txtNombre->setFocus();
}

void frmFPago::Guarda_Formas_Pago() {
    // Only rows already in the list are written; a line still in the boxes is not part of it.
    if (const db::Resultado r = formasPago::guarda(m_lista.filas()); !r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
        return;  // the list stays for another try
    }
    ui::cierra(this);
}
