/*
 * Shows the saved label configurations in a modal list and lets the user add, open or delete one.
 * Entrar checks that the list file can be read, then Carga_Lista fills m_entradas, m_mayor and the
 * widget together. Row 0 of the widget is the "new" entry, so row k stands for m_entradas[k - 1],
 * and the handlers below rely on that shift. Adding and deleting go through listaEtiquetas and
 * then tell an open label window to reload its own list.
 */
#include "reports/etiquetas/frmListaEtis.h"

#include "core/datos/rutas.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "reports/etiquetas/frmConfEts.h"
#include "reports/etiquetas/frmEtiquetas.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Carga_Lista puts this text at row 0, and Abre_Configuracion recognises it by that position, not
// by its wording.
const QString kNueva = QStringLiteral("<Nueva configuración>");

// Does nothing when no label window is open.
void avisaVentanaEtiquetas() {
    if (frmEtiquetas* w = frmEtiquetas::abierta())
        w->recargaLista();
}

}  // namespace

frmListaEtis::frmListaEtis(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmListaEtis"));
    setWindowTitle(QStringLiteral("Listado de etiquetas"));
    aspectoDialogo::marcoFijo(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* titulo = new QLabel(QStringLiteral("Listado de configuraciones de etiquetas:"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setFont(aspectoDialogo::tahomaNegrita());
    m_lstLista = new QListWidget(this);
    m_lstLista->setObjectName(QStringLiteral("lstLista"));
    aspectoDialogo::letraAzul(m_lstLista, aspectoDialogo::tahomaNegrita());
    m_lstLista->setMinimumSize(aspectoFichas::px(3375), aspectoFichas::px(1950));
    // The filter is what lets eventFilter see Enter while the list has the focus.
    m_lstLista->installEventFilter(this);
    connect(m_lstLista, &QListWidget::itemDoubleClicked, this, [this] { Abre_Configuracion(); });

    auto* borrar = aspectoFichas::boton(this, aspectoFichas::Boton::Borrar, QStringLiteral("command2"));
    borrar->setToolTip(QStringLiteral("Borrar"));
    auto* ok = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("cmdOk"));
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command7"));
    connect(borrar, &QPushButton::clicked, this, &frmListaEtis::borraSeleccionada);
    connect(ok, &QPushButton::clicked, this, &frmListaEtis::Abre_Configuracion);
    connect(salir, &QPushButton::clicked, this, [this] { reject(); });

    auto* l = new QGridLayout(this);
    l->addWidget(titulo, 0, 0, 1, 2);
    l->addWidget(m_lstLista, 1, 0, 4, 1);
    l->addWidget(borrar, 2, 1);
    l->addWidget(ok, 3, 1);
    l->addWidget(salir, 4, 1);
}

void frmListaEtis::Entrar() {
    // An add or a delete writes the list back whole: a list that cannot be
    // read is never shown as an empty one.
    if (!ui::ficherosLegibles(nullptr, {Basico::rutaExistente(listaEtiquetas::kFichero)}))
        return;
    (void)modalUnico::muestra<frmListaEtis>(QStringLiteral("frmListaEtis"), [](frmListaEtis& w) {
        w.Carga_Lista();
        w.m_lstLista->setFocus();
    });
}

// Run again after a deletion, so entries, highest number and rows are replaced together and the
// row shift holds.
void frmListaEtis::Carga_Lista() {
    m_entradas = listaEtiquetas::lee();
    m_mayor = listaEtiquetas::mayorNumero(m_entradas);
    m_lstLista->clear();
    m_lstLista->addItem(kNueva);
    for (const listaEtiquetas::Entrada& e : m_entradas)
        m_lstLista->addItem(e.nombre);
    // With no row current, accepting asks for a selection instead of acting on a row the user did
    // not pick.
    m_lstLista->setCurrentRow(-1);
}

int frmListaEtis::Nueva_Configuracion() {
    const QString nombre = ui::dialogos().entrada(
        QStringLiteral("Introduzca el nombre de la nueva configuración de etiquetas"),
        QStringLiteral("Configuración de etiquetas"));
    // An empty answer, whatever its cause, gets the message and leaves the list untouched.
    if (nombre.isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("El nombre introducido no es valido"));
        return -1;
    }
    // The notice and the entry are tested separately: a notice may accompany an added entry, and
    // the addition fails just when no entry comes back.
    const listaEtiquetas::Alta a = listaEtiquetas::nueva(m_entradas, m_mayor, nombre);
    if (!a.aviso.isEmpty())
        ui::dialogos().mensaje(a.aviso, ui::Icono::Error);
    if (!a.entrada)
        return -1;
    m_lstLista->addItem(nombre);
    avisaVentanaEtiquetas();
    // The size serves as the row because the new entry is last in m_entradas: with 3 entries
    // before, it returns 4, which the caller reads as m_entradas.at(3).
    return int(m_entradas.size());
}

void frmListaEtis::Abre_Configuracion() {
    const int k = m_lstLista->currentRow();
    if (k < 0) {
        ui::dialogos().mensaje(QStringLiteral("Se ha de seleccionar una configuración."));
        return;
    }
    // Row 0 creates a configuration first and goes on to open it; a failed creation gives -1 and
    // stops below.
    const int i = k == 0 ? Nueva_Configuracion() : k;
    if (i <= 0)
        return;
    const listaEtiquetas::Entrada& e = m_entradas.at(i - 1);
    // The number is checked before the designer gets it, since it comes from the stored list.
    if (!listaEtiquetas::numeroValido(e.numero)) {
        ui::dialogos().mensaje(listaEtiquetas::avisoNumero(e));
        return;
    }
    frmConfEts::Entrar(e.numero, e.nombre);
}

void frmListaEtis::borraSeleccionada() {
    const int k = m_lstLista->currentRow();
    // Covers both no selection (-1) and the "new" row (0), neither of which has an entry to
    // delete.
    if (k <= 0)
        return;
    const QString nombre = m_entradas.at(k - 1).nombre;
    if (!ui::dialogos().pregunta(
            QStringLiteral("¿Está seguro de eliminar la configuración de etiquetas ") + nombre + QLatin1Char('?'),
            ui::kTituloAtencion, ui::Icono::Pregunta, ui::PorDefecto::No))
        return;
    Borra_Ficheros(k);
}

// Takes the widget row, which must be 1 or more; row 1 deletes entry 0. The list is reloaded even
// after an error notice, so the window shows what is really stored.
void frmListaEtis::Borra_Ficheros(int k) {
    const QString aviso = listaEtiquetas::borra(m_entradas, k - 1);
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Error);
    Carga_Lista();
    avisaVentanaEtiquetas();
}

bool frmListaEtis::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_lstLista && ui::esEnter(evento)) {
        Abre_Configuracion();
        // Returning true consumes the key, so the dialog does not process the same Enter a second
        // time.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
