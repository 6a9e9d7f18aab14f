/*
 * Asks for one of four price rules and its percentage in a modal dialog, and returns the choice to
 * the caller without touching a price itself. Building the dialog loads the stored rule into the
 * boxes. Accepting checks the chosen box and stores the rule before closing, and the caller's copy
 * is read from the widgets after that.
 */
#include "masters/articulos/frmCPrecios.h"

#include "core/basico/conversiones.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/cajas_tecleadas.h"
#include "masters/comun/aspecto_ajustes.h"
#include "masters/articulos/precios_articulo.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmCPrecios::frmCPrecios(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmCPrecios"));
    setWindowTitle(QStringLiteral("Calcula Precios"));
    aspectoDialogo::fondoAzulVioleta(this);
    // Row order is part of the stored data: row i is rule number i + 1, so the margin rule is
    // number 4. Reordering the rows would change the meaning of rules already saved.
    const struct {
        const char* opcion;
        const char* caja;
        const char* texto;
    } reglas[] = {
        {"opPVP", "txtPVP", "Incrementar el precio de venta en un"},
        {"opCompra", "txtCompra", "Incrementar el precio de compra en un"},
        {"opPVPCompra", "txtPVPCompra", "Incrementar tanto el precio de venta como el de compra en un"},
        {"opMargen", "txtMargen", "Fijar el precio de venta con un margen sobre el de compra del:"},
    };
    auto* grupo = new QButtonGroup(this);
    auto* g = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_opciones[i] = new QRadioButton(QString::fromUtf8(reglas[i].texto), this);
        m_opciones[i]->setObjectName(QString::fromLatin1(reglas[i].opcion));
        grupo->addButton(m_opciones[i], i + 1);
        m_cajas[i] = new QLineEdit(this);
        m_cajas[i]->setObjectName(QString::fromLatin1(reglas[i].caja));
        m_cajas[i]->setAlignment(Qt::AlignRight);
        m_cajas[i]->setFixedWidth(70);
        g->addWidget(m_opciones[i], i, 0);
        g->addWidget(m_cajas[i], i, 1);
        g->addWidget(new QLabel(QStringLiteral("%"), this), i, 2);
    }
    // The margin rule is the default; carga(), run last, replaces it when a usable rule is stored.
    m_opciones[3]->setChecked(true);

    auto* ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    m_ok = ok;
    connect(ok, &QPushButton::clicked, this, &frmCPrecios::Acepta);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(aspectoDialogo::filaBotones({ok, salir}));
    aspecto::tamanoFijo(this);
    carga();
}

// The rule leaves the modal call as a two-element list, number then percentage. Cancelling gives
// an empty QVariant, whose list has size 0, and so nullopt.
std::optional<calculadora::Regla> frmCPrecios::Entrar() {
    const QVariant r = ui::dialogos().modal(QStringLiteral("Calcula Precios"), [] {
        frmCPrecios w;
        if (w.exec() != QDialog::Accepted)
            return QVariant();
        const calculadora::Regla regla = w.regla();
        return QVariant(QVariantList{regla.numero, regla.porcentaje});
    });
    const QVariantList l = r.toList();
    if (l.size() != 2)
        return std::nullopt;
    return calculadora::Regla{l.at(0).toInt(), l.at(1).toDouble()};
}

void frmCPrecios::carga() {
    const std::optional<calculadora::Regla> r = calculadora::carga(&m_lectura);
    if (!m_lectura.ok())
        ui::dialogos().mensaje(m_lectura.aviso(), ui::Icono::Aviso);
    // A number outside 1 to 4 would index past the arrays, so the default stays. Number 2, for
    // instance, selects index 1, the purchase price rule.
    if (!r || r->numero < 1 || r->numero > 4)
        return;
    m_opciones[r->numero - 1]->setChecked(true);
    m_cajas[r->numero - 1]->setText(Basico::Numero_SQL(float(r->porcentaje)));
}

calculadora::Regla frmCPrecios::regla() const {
    // The percentage is narrowed to float, as in carga(), so a typed 0.1 comes back as about
    // 0.1000000015.
    for (int i = 0; i < 4; ++i)
        if (m_opciones[i]->isChecked())
            return {i + 1, double(float(precios::valor(m_cajas[i]->text())))};
    return {};
}

void frmCPrecios::Acepta() {
    // Only the chosen rule's box is checked; a refusal leaves the dialog open and nothing stored.
    for (int i = 0; i < 4; ++i)
        if (m_opciones[i]->isChecked() && !cajasTecleadas::importesValidos({{m_cajas[i], m_opciones[i]->text()}}))
            return;
    // A file that cannot be written keeps its old rule; the rule still applies.
    (void)calculadora::guarda(regla(), &m_lectura);
    accept();
}

void frmCPrecios::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_ok->setFocus();
}
