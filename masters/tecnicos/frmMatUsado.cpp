/*
 * Adds a date range to the shared material window and searches the material used within it. Entrar
 * sets the range to the current year so far and opens the window through abre. A search the user
 * asks for goes through buscaUsuario, which checks the dates first; Localizar then turns them into
 * days for buscaUsado.
 */
#include "masters/tecnicos/frmMatUsado.h"

#include "core/datos/reloj.h"
#include "core/dialogos/frmCalendar.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* cajaFecha(QWidget* padre, const QString& nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    aspectoFichas::letraCaja(c, aspectoFichas::kAzul);
    return c;
}

QPushButton* botonCalendario(QWidget* padre, const QString& nombre, QLineEdit* caja) {
    auto* b = new QPushButton(QStringLiteral("..."), padre);
    b->setObjectName(nombre);
    b->setToolTip(QStringLiteral("Insertar Fecha"));
    b->setAutoDefault(false);
    b->setFixedSize(20, 21);
    // The box is the connection's context, so the link ends when the box is deleted and the lambda
    // cannot run with a dead pointer.
    QObject::connect(b, &QPushButton::clicked, caja, [caja] { frmCalendar::Fija_Fecha(caja); });
    return b;
}

}  // namespace

frmMatUsado::frmMatUsado(QWidget* padre)
    : VentanaMaterial(QStringLiteral("frmMatUsado"), QStringLiteral("Material usado por los técnicos"),
                      kMisionTecnico, kMisionArticulo, true, padre) {
    m_ini = cajaFecha(this, QStringLiteral("txtFechaIni"));
    m_fin = cajaFecha(this, QStringLiteral("txtFechaFin"));
    QGridLayout* g = cajas();
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Fecha Inicial:"), m_ini), 0, 0);
    g->addWidget(m_ini, 0, 1);
    g->addWidget(botonCalendario(this, QStringLiteral("Picture6"), m_ini), 0, 2);
    g->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Fecha Final:"), m_fin), 0, 3, Qt::AlignRight);
    g->addWidget(m_fin, 0, 4);
    g->addWidget(botonCalendario(this, QStringLiteral("Picture1"), m_fin), 0, 5);
    setTabOrder(m_ini, m_fin);
    // The two dates come before the technician box in the tab order.
    setTabOrder(m_fin, cmbTecnico());
}

frmMatUsado& frmMatUsado::Entrar() {
    frmMatUsado& w = ui::ventana<frmMatUsado>();
    const QDate hoy = Basico::hoy();
    // Both dates go in before abre, since Localizar reads them from the boxes. On 15 March the
    // range is 1 January to 15 March of that year.
    w.m_ini->setText(QStringLiteral("01/01/") + QString::number(hoy.year()));
    w.m_fin->setText(hoy.toString(QStringLiteral("dd/MM/yyyy")));
    w.abre(QString(), QString());
    return w;
}

bool frmMatUsado::Valida_Fechas() {
    // validaFechas sets this to the box at fault: 0 is the initial date, anything else the final
    // one.
    int caja = 0;
    const QString aviso = materialBusquedas::validaFechas(m_ini->text(), m_fin->text(), &caja);
    if (aviso.isEmpty())
        return true;
    (caja == 0 ? m_ini : m_fin)->setFocus();
    ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    return false;
}

void frmMatUsado::buscaUsuario() {
    if (Valida_Fechas())
        VentanaMaterial::buscaUsuario();
}

db::Resultado frmMatUsado::Localizar(QList<materialBusquedas::Fila>* filas) {
    // The dates are converted without another check, so a typed date must pass Valida_Fechas
    // before it gets here.
    return materialBusquedas::buscaUsado(filtros(), vb::CDateDia(m_ini->text()), vb::CDateDia(m_fin->text()), filas);
}
