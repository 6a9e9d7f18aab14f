/*
 * Searches telephone numbers by name or by number and lists the matches in a grid.
 * Localiza_Telefonos does the work: it hands both boxes to telefonos::busca and copies the rows
 * that come back into the grid, under the headings Prepara_Rejilla sets. The window keeps no
 * results of its own, so the grid is the only place that holds them.
 */
#include "masters/clientes/frmTelefonos.h"

#include "masters/comun/aspecto_fichas.h"
#include "masters/clientes/telefonos.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTelefonos::frmTelefonos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmTelefonos"));
    setWindowTitle(QStringLiteral("Listín Telefónico"));
    aspectoFichas::fondo(this);

    auto* label1 = new QLabel(
        QStringLiteral("     Mediante este formulario puede localizar el nombre de algún cliente o proveedor "
                       "introduciendo cualquiera de sus teléfonos o fax, e igualmente, localizar los teléfonos y fax "
                       "del algún cliente o proveedor introduciendo su nombre."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    label1->setFont(f);
    QPalette p = label1->palette();
    p.setColor(QPalette::WindowText, QColor(aspectoFichas::kAzulOscuro));
    label1->setPalette(p);

    m_txtNombre = new QLineEdit(this);
    m_txtNombre->setObjectName(QStringLiteral("txtNombre"));
    aspectoFichas::letraCaja(m_txtNombre, aspectoFichas::kAzulOscuro);
    m_txtTelefono = new QLineEdit(this);
    m_txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    aspectoFichas::letraCaja(m_txtTelefono, aspectoFichas::kAzulOscuro);

    auto* cajas = new QGridLayout;
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Nombre:"), m_txtNombre), 0, 0);
    cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Teléfono:"), m_txtTelefono), 0, 1);
    cajas->addWidget(m_txtNombre, 1, 0);
    cajas->addWidget(m_txtTelefono, 1, 1);
    cajas->setColumnStretch(0, 3);
    cajas->setColumnStretch(1, 2);

    m_command1 = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    m_command5 = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command5"));
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumHeight(220);

    auto* buscar = new QHBoxLayout;
    buscar->addStretch(1);
    buscar->addWidget(m_command1);
    buscar->addStretch(1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(label1);
    todo->addLayout(cajas);
    todo->addLayout(buscar);
    todo->addWidget(m_grid, 1);
    todo->addLayout(aspectoFichas::filaDerecha(m_command5));

    setTabOrder(m_txtNombre, m_txtTelefono);
    connect(m_command1, &QPushButton::clicked, this, [this] { Localiza_Telefonos(); });
    connect(m_command5, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    // Works together with enterPasaDeCampo, which keeps Enter in this box from also moving the
    // focus on.
    connect(m_txtTelefono, &QLineEdit::returnPressed, this, [this] { Localiza_Telefonos(); });
    setMinimumSize(480, 470);
    // Gives the empty grid its headings before the first search; m_grid must exist by now.
    Prepara_Rejilla();
}

void frmTelefonos::Entrar() {
    frmTelefonos& w = ui::ventana<frmTelefonos>();
    aspectoFichas::presenta(&w);
    w.m_txtNombre->setFocus();
}

bool frmTelefonos::enterPasaDeCampo(QWidget* campo) const {
    // Enter in the number box searches.
    return campo != m_txtTelefono && ui::ConTeclas::enterPasaDeCampo(campo);
}

// Sets four columns: 0 is a blank margin that the search does not fill, 1 the name, 2 the number
// and 3, without a heading, the columna text of the match. Localiza_Telefonos writes by these
// positions, so both must change together.
void frmTelefonos::Prepara_Rejilla() {
    // Numbers are texts as stored: left, like the names.
    grid::cabecera(*m_grid,
                   {{QString(), 300},
                    {QStringLiteral("Nombre"), 3300},
                    {QStringLiteral("Teléfono"), 2000, Rejilla::IzquierdaCentro},
                    {QString(), 700}},
                   1, true);
}

void frmTelefonos::Localiza_Telefonos() {
    // One filled box is enough; the other goes to the search empty.
    if (m_txtNombre->text().isEmpty() && m_txtTelefono->text().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de introducir algún dato antes de localizar."), ui::Icono::Aviso);
        m_txtNombre->setFocus();
        return;
    }
    // Nothing may return between this and restoreOverrideCursor, or the wait cursor would stay for
    // the whole application.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Prepara_Rejilla();
    const telefonos::Resultado r = telefonos::busca(m_txtNombre->text(), m_txtTelefono->text());
    m_grid->setRedraw(false);
    // One heading row plus the results: 3 matches make 4 rows, with match 0 in row 1. No matches
    // leave only the headings.
    m_grid->setRows(1 + int(r.filas.size()));
    for (int i = 0; i < r.filas.size(); ++i) {
        m_grid->setTextMatrix(i + 1, 1, r.filas[i].nombre);
        m_grid->setTextMatrix(i + 1, 2, r.filas[i].numero);
        m_grid->setTextMatrix(i + 1, 3, r.filas[i].columna);
    }
    m_grid->setRedraw(true);
    // Restored before the warning, so that the dialog does not open under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    // The rows found are shown even when the search reports a failure, hence a warning and not an
    // error.
    if (!r.ok)
        ui::dialogos().mensaje(QStringLiteral("No se pudieron leer todos los teléfonos de Ventas.mdb; la lista "
                                              "puede estar incompleta."),
                               ui::Icono::Aviso);
    m_txtNombre->setFocus();
}
