/*
 * Runs a search cycle shared by its derived windows: the texts of the two boxes become filters,
 * the derived Localizar turns them into rows, and muestra resets the grid, fills it and then
 * reports a failure. The cycle starts from abre, which also puts the window on screen, or from the
 * search button. Picks made in the locators come back later through recibe, matched to a box by
 * mission number. Printing takes the grid as last filled and does not call Localizar.
 */
#include "masters/tecnicos/ventana_material.h"

#include "core/basico/articulos.h"
#include "core/basico/listas.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "masters/comun/aspecto_fichas.h"
#include "masters/articulos/frmLocArts.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/db/base.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Unscaled width: the widget gets it through px, while preparaRejilla receives the raw number.
// Both take this one constant so that they start from the same measure.
constexpr int kAnchoRejilla = 8925;

// An empty ayuda leaves the button without a tip, as happens with Command4. The object name
// matters beyond styling, since boton() finds buttons by it.
QPushButton* botonLocalizador(QWidget* padre, const QString& nombre, const QString& ayuda) {
    auto* b = new QPushButton(aspectoFichas::icono(aspectoFichas::Boton::Localizar), QString(), padre);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    b->setFixedSize(aspectoFichas::px(375), aspectoFichas::px(375));
    b->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
    return b;
}

}  // namespace

// Localizar is pure virtual and the derived part does not exist yet while this runs, so the
// constructor must not search. It only prepares the grid; the first search belongs to abre.
VentanaMaterial::VentanaMaterial(const QString& nombre, const QString& titulo, int misionTecnico,
                                 int misionArticulo, bool tecnicoArriba, QWidget* padre)
    : QWidget(padre), m_misionTecnico(misionTecnico), m_misionArticulo(misionArticulo) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    // Closing destroys the window, so it has to be created with new, and a plain pointer kept to
    // it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    aspectoFichas::fondo(this);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9.75);
    setFont(tahoma);

    m_concepto = aspectoFichas::comboEditable(this, "cmbConcepto", aspectoFichas::kAzulOscuro);
    m_tecnico = aspectoFichas::comboEditable(this, "cmbTecnico", aspectoFichas::kAzulOscuro);
    Basico::completaArticulos(m_concepto->lineEdit(), Basico::ListaArticulos::Conceptos);
    QPushButton* command5 = botonLocalizador(this, QStringLiteral("Command5"), QStringLiteral("Localizar Artículos"));
    QPushButton* command4 = botonLocalizador(this, QStringLiteral("Command4"), QString());
    m_cajas = new QGridLayout;
    // Row 0 stays out of both cases for the derived windows. With tecnicoArriba the technician
    // goes to row 1 and the concept to row 2; without it they swap. Each row has its label in
    // column 0, its box across columns 1 to 4 and its locator button in column 5.
    const int filaConcepto = tecnicoArriba ? 2 : 1;
    const int filaTecnico = tecnicoArriba ? 1 : 2;
    m_cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Concepto:"), m_concepto), filaConcepto, 0);
    m_cajas->addWidget(m_concepto, filaConcepto, 1, 1, 4);
    m_cajas->addWidget(command5, filaConcepto, 5);
    m_cajas->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Técnico:"), m_tecnico), filaTecnico, 0);
    m_cajas->addWidget(m_tecnico, filaTecnico, 1, 1, 4);
    m_cajas->addWidget(command4, filaTecnico, 5);
    m_cajas->setColumnStretch(1, 1);
    m_cajas->setColumnStretch(3, 1);

    QPushButton* command1 = aspectoFichas::boton(this, aspectoFichas::Boton::Localizar, QStringLiteral("Command1"));
    QPushButton* command26 = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    QPushButton* command3 = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command3"));
    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModoSeleccion(Rejilla::SeleccionPorFila);
    // A letter that fits a date in the narrow date column.
    QFont letraRejilla(QStringLiteral("Tahoma"));
    letraRejilla.setPointSizeF(8.25);
    m_grid->setFont(letraRejilla);
    m_grid->setFixedSize(aspectoFichas::px(kAnchoRejilla), aspectoFichas::px(3855));

    auto* buscar = new QHBoxLayout;
    buscar->addStretch(1);
    buscar->addWidget(command1);
    buscar->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(command26);
    pie->addWidget(command3);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(m_cajas);
    todo->addLayout(buscar);
    todo->addWidget(m_grid, 1);
    todo->addLayout(pie);

    // Qt tabs in order of creation, and the concept box is created first in both layouts. Without
    // this call the focus would go from the lower box to the upper one when the technician is
    // above.
    if (tecnicoArriba)
        setTabOrder(m_tecnico, m_concepto);
    else
        setTabOrder(m_concepto, m_tecnico);
    // The lambda makes a virtual call at click time, so a derived buscaUsuario is the one that
    // runs. Having this as context drops the connection when the window is destroyed.
    connect(command1, &QPushButton::clicked, this, [this] { buscaUsuario(); });
    connect(command26, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(command3, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(command4, &QPushButton::clicked, this, [this] { localizaTecnico(); });
    connect(command5, &QPushButton::clicked, this, [this] { localizaArticulo(); });
    Prepara_Rejilla();
}

// Searches all descendants, so it also finds buttons that a derived window adds. The result is
// null when no button has that name.
QPushButton* VentanaMaterial::boton(const QString& nombre) const {
    return findChild<QPushButton*>(nombre);
}

// The order of the two values is the order of the fields in Filtros: concept, then technician. The
// texts go as typed, without trimming.
materialBusquedas::Filtros VentanaMaterial::filtros() const {
    return {m_concepto->currentText(), m_tecnico->currentText()};
}

void VentanaMaterial::Prepara_Rejilla() {
    materialBusquedas::preparaRejilla(*m_grid, kAnchoRejilla);
}

// There is no DISTINCT, so a name held by two technicians is listed twice.
void VentanaMaterial::Carga_Tecnicos() {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    // A list that cannot be read stays empty: the box still takes text.
    (void)Basico::Rellena_Lista(m_tecnico, ventas, QStringLiteral("SELECT Nombre FROM Vendedores ORDER BY Nombre"));
}

// The order counts. The list is filled before the texts are set, because adding items to an empty
// combo box can select the first one and replace its text. The texts are set before Localizar,
// which works from the boxes.
void VentanaMaterial::abre(const QString& concepto, const QString& tecnico) {
    Prepara_Rejilla();
    Carga_Tecnicos();
    m_concepto->setEditText(concepto);
    m_tecnico->setEditText(tecnico);
    QList<materialBusquedas::Fila> filas;
    const db::Resultado r = Localizar(&filas);
    // Shown between the search and muestra, so that a failure message appears with the window
    // already on screen.
    aspectoFichas::presenta(this);
    muestra(r, filas);
}

// Preparing the grid again before filling it keeps rows of an earlier search from mixing with the
// new ones. The message comes last, so the rows that could be read are in the grid when it opens.
void VentanaMaterial::muestra(const db::Resultado& r, const QList<materialBusquedas::Fila>& filas) {
    Prepara_Rejilla();
    materialBusquedas::llenaRejilla(*m_grid, filas);
    if (!r)
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
}

void VentanaMaterial::buscaUsuario() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<materialBusquedas::Fila> filas;
    const db::Resultado r = Localizar(&filas);
    // Restored before muestra, which may open a message: the user would otherwise answer it under
    // the wait cursor. Override cursors stack, so each set needs its own restore.
    QApplication::restoreOverrideCursor();
    muestra(r, filas);
}

void VentanaMaterial::Imprimir() {
    // The grid itself is handed to the printing, so the current row is noted here and set again
    // afterwards.
    const int fila = m_grid->Row();
    // Emitted before printing: a directly connected slot finishes its work before imprime starts.
    emit avisosPrincipal::avisos().fijaImpresora();
    materialBusquedas::imprime(windowTitle(), filtros(), *m_grid, Basico::hoy());
    m_grid->setRow(fila);
    // With six columns the cursor goes to column 5 and the selection runs back to column 1,
    // leaving column 0 out of it.
    m_grid->setCol(m_grid->Cols() - 1);
    m_grid->setColSel(1);
}

void VentanaMaterial::localizaTecnico() {
    frmLocVendedores::Entrar(m_misionTecnico, this);
}

void VentanaMaterial::localizaArticulo() {
    frmLocArts::Entrar(articulosLocalizador::kOrdenConcepto, m_misionArticulo, this);
}

// The mission is the only link between a pick and its box, so the two numbers given to the
// constructor must differ: if they were equal, every pick would land in the technician box. A pick
// with any other mission is ignored.
void VentanaMaterial::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    QComboBox* caja = nullptr;
    if (mision == m_misionTecnico)
        caja = m_tecnico;
    else if (mision == m_misionArticulo)
        caja = m_concepto;
    if (!caja)
        return;
    caja->setEditText(eleccion.texto(caja == m_tecnico ? QStringLiteral("Nombre") : QStringLiteral("Concepto")));
    // The text is set even when the window is hidden, but only a visible one is activated and
    // given the focus.
    if (isVisible()) {
        activateWindow();
        caja->setFocus();
    }
}
