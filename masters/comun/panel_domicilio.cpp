/*
 * Builds the address and phone boxes in a card's grid, moves them to and from a Datos record, and
 * fills in town and province from the postal code. An event filter on the postal-code box starts
 * the lookup when the focus leaves it. Loading a record with muestra does not start it, since
 * setText moves no focus. The panel is a child of the card and is destroyed with it.
 */
#include "masters/comun/panel_domicilio.h"

#include "masters/comun/aspecto_fichas.h"
#include "masters/comun/codigos_postales.h"
#include "platform/vb/numeros.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace domicilio {

Panel::Panel(QWidget* ficha, QGridLayout* g, int fila, const Disposicion& d)
    : QObject(ficha), m_soloCodigoCompleto(d.soloCodigoCompleto) {
    using aspectoFichas::caja;
    m_calle = caja(ficha, "txtCalle", 100);
    m_cpostal = caja(ficha, "txtCPostal", 10);
    m_poblacion = caja(ficha, "txtPoblacion", 30);
    m_provincia = caja(ficha, "txtProvincia", 30);
    m_tfno1 = caja(ficha, "txtTfno1", 15);
    m_tfno2 = caja(ficha, "txtTfno2", 15);
    m_movil = caja(ficha, "txtMovil", 15);
    m_fax = caja(ficha, "txtFax", 15);
    m_email = caja(ficha, "txtEMail", 50);
    // primera() and ultima() take the ends of this array, so its order is part of the panel's
    // behaviour.
    m_cajas = {m_calle, m_cpostal, m_poblacion, m_provincia, m_tfno1, m_tfno2, m_movil, m_fax, m_email};
    if (d.anchoMinimo > 0)
        for (QLineEdit* c : {m_provincia, m_tfno1, m_tfno2, m_movil, m_fax, m_cpostal})
            c->setMinimumWidth(d.anchoMinimo);

    // Columns: label, box, label, box...; the last box ends the row.
    const int n = d.columnas;
    // `f` counts from the panel's first row and `columna` is the label's; the box goes in the next
    // column and spans `ancho`.
    auto pon = [&](const char* texto, QLineEdit* c, int f, int columna, int ancho) {
        g->addWidget(aspectoFichas::etiqueta(ficha, QString::fromUtf8(texto), c), fila + f, columna);
        g->addWidget(c, fila + f, columna + 1, 1, ancho);
    };
    // The spans follow the grid's width. With n = 6 the street box spans 5 columns, the town 1 and
    // the e-mail 3; with n = 8 the town spans 3 and the province's label moves to column 6. The
    // town's n - 5 needs at least six columns.
    g->addWidget(aspectoFichas::etiqueta(ficha, d.etiquetaCalle, m_calle), fila, 0);
    g->addWidget(m_calle, fila, 1, 1, n - 1);
    pon("C&. Postal:", m_cpostal, 1, 0, 1);
    pon("Poblac&ión:", m_poblacion, 1, 2, n - 5);
    pon("P&rovincia:", m_provincia, 1, n - 2, 1);
    pon("&Tfno. 1:", m_tfno1, 2, 0, 1);
    pon("T&fno. 2:", m_tfno2, 2, 2, 1);
    pon("Mó&vil:", m_movil, 2, 4, 1);
    pon("Fa&x:", m_fax, 3, 0, 1);
    pon("E. &Mail:", m_email, 3, 2, n - 3);

    m_cpostal->installEventFilter(this);
}

void Panel::muestra(const Datos& d) {
    m_calle->setText(d.Calle);
    m_cpostal->setText(d.CPostal);
    m_poblacion->setText(d.Poblacion);
    m_provincia->setText(d.Provincia);
    m_tfno1->setText(d.Tfno1);
    m_tfno2->setText(d.Tfno2);
    m_movil->setText(d.Movil);
    m_fax->setText(d.Fax);
    m_email->setText(d.EMail);
}

// The values are positional and must follow the order of the fields in Datos.
Datos Panel::valor() const {
    return {m_calle->text(), m_cpostal->text(), m_poblacion->text(), m_provincia->text(), m_tfno1->text(),
            m_tfno2->text(), m_movil->text(),   m_fax->text(),       m_email->text()};
}

void Panel::buscaCodigoPostal() {
    const QString codigo = m_cpostal->text();
    // Without the option, whatever is in the box is looked up, even a partial code.
    if (m_soloCodigoCompleto && (codigo.size() != 5 || !vb::IsNumeric(codigo)))
        return;
    const std::optional<codigosPostales::Poblacion> p = codigosPostales::busca(codigo);
    if (!p)
        return;
    // Each part is written only if the lookup has it, so a missing one does not erase what was
    // typed.
    if (p->poblacion.isValid())
        m_poblacion->setText(p->poblacion.toString());
    if (p->provincia.isValid())
        m_provincia->setText(p->provincia.toString());
}

bool Panel::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_cpostal && evento->type() == QEvent::FocusOut)
        buscaCodigoPostal();
    // The event is passed on, so the box still does its own focus handling.
    return QObject::eventFilter(objeto, evento);
}

}  // namespace domicilio
