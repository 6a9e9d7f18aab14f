#include "reports/existencias/frmPedsAl.h"

#include "core/basico/listados.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/informe_impreso.h"
#include "money/marco_consulta.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "reports/existencias/minimos.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNombrePedsAl = QStringLiteral("frmPedsAl");
// The flag of the last Entrar: false until the first, for the whole run.
bool g_forzada = false;
QPointer<frmPedsAl> g_abierta;

}  // namespace

frmPedsAl::frmPedsAl(QWidget* padre) : QWidget(padre) {
    g_abierta = this;
    setObjectName(kNombrePedsAl);
    setWindowTitle(QStringLiteral("Artículos bajo mínimos"));
    aspectoFichas::fondo(this);
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setMinimumSize(620, 300);
    m_check1 = new QCheckBox(QStringLiteral("Mostrar si existen artículos bajo mínimos al iniciar el programa"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    auto* imprime = marco::boton(this, marco::Boton::Imprimir, QStringLiteral("Command6"));
    auto* acepta = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Command1"));
    connect(imprime, &QPushButton::clicked, this, &frmPedsAl::Imprime_Lista);
    connect(acepta, &QPushButton::clicked, this, [this] {
        Graba_Minimos();
        ui::cierra(this);
    });
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(m_grid, 1);
    todo->addWidget(m_check1);
    todo->addLayout(aspectoDialogo::filaBotones({imprime, acepta}));
}

bool frmPedsAl::Abre(bool marcada, bool cierraSiVacia) {
    if (frmPedsAl* abierta = g_abierta.data(); abierta && abierta->isVisible()) {
        // Open already: to the front with its list, the box as stored.
        abierta->m_check1->setChecked(marcada);
        aspectoFichas::presenta(abierta);
        return true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The rows go from the database to the grid as they are read; the
    // window is made once the count says it shows.
    frmPedsAl* w = nullptr;
    int fila = 1;
    const db::Resultado r = minimos::lee(
        [&](int filas) {
            if (cierraSiVacia && filas == 0)
                return false;
            w = &ui::ventana<frmPedsAl>();
            w->preparaRejilla(filas);
            return true;
        },
        [&](const minimos::FilaLeida& f) {
            Rejilla& g = *w->m_grid;
            if (fila >= g.Rows())  // another station added one since the count
                g.setRows(fila + 1);
            const QAnyStringView celdas[] = {f.codigo, f.concepto, f.proveedor, f.existencias, f.minimas};
            g.escribeFila(fila++, 1, celdas);
        });
    QApplication::restoreOverrideCursor();
    // An unreadable list offers nothing at start-up (nor one left empty
    // since the count); asked for, it says why.
    if (cierraSiVacia && (!r || fila == 1)) {
        if (w)
            ui::cierra(w);
        return false;
    }
    if (!w) {
        w = &ui::ventana<frmPedsAl>();
        w->preparaRejilla(0);
    }
    Rejilla& g = *w->m_grid;
    // What could not be read whole shows no rows; rows another station
    // took out since the count go.
    g.setRows(r ? fila : 1);
    g.setRedraw(true);
    g.ajustaAnchos({1, 4, 5}, {2, 3});  // codes and quantities whole; the concept, then the supplier, give the room
    w->m_check1->setChecked(marcada);
    aspectoFichas::presenta(w);
    if (!r)
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
    return true;
}

void frmPedsAl::preparaRejilla(int filas) {
    marco::preparaRejilla(*m_grid,
                          {{QString(), 300},
                           {QStringLiteral("CBarras"), 1800},
                           {QStringLiteral("Concepto"), 2500},
                           {QStringLiteral("Proveedor"), 2500},
                           {QStringLiteral("Existencias"), 1150},
                           {QStringLiteral("Mínimas"), 1150}},
                          1 + filas);
    m_grid->setRedraw(false);
}

void frmPedsAl::Entrar(bool boFuerzaEntrada) {
    g_forzada = boFuerzaEntrada;
    ficheros::LecturaAjustes leida;
    const bool ofrecida = minimos::ofreceAlInicio(&leida);
    // Said at the start too, where a damaged file keeps the list shut.
    if (!leida.ok())
        ui::dialogos().mensaje(leida.aviso(), ui::Icono::Aviso);
    if (boFuerzaEntrada)
        Abre(ofrecida, false);
    else if (ofrecida)
        Abre(true, true);
}

void frmPedsAl::Boton() {
    // Without Entrar: the flag of the last one decides whether an empty
    // list shows; the box still shows what Minimos.ini holds.
    Abre(minimos::ofreceAlInicio(), !g_forzada);
}

void frmPedsAl::Graba_Minimos() {
    // A failed write only keeps the earlier choice for the next start.
    (void)minimos::guardaOferta(m_check1->isChecked());
}

void frmPedsAl::Imprime_Lista() {
    // The rows as the grid shows them, with the widths it fitted to them.
    QList<QStringList> filas;
    filas.reserve(m_grid->Rows() - 1);
    for (int f = 1; f < m_grid->Rows(); ++f) {
        QStringList celdas;
        for (int c = 1; c < m_grid->Cols(); ++c)
            celdas << m_grid->TextMatrix(f, c);
        filas << celdas;
    }
    marco::imprime(marco::ventana(marco::Consulta::PedsAl), windowTitle(),
                   {{}, {{{}, {Basico::columnasDe(*m_grid), filas}, informe::blancas(2)}}, {}});
}
