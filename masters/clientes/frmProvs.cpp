/*
 * Runs a card that creates, edits and deletes one supplier at a time. m_fila decides the mode:
 * negative for a new supplier, otherwise the row being edited, and it goes to the save and delete
 * calls. A record travels from proveedores::carga through ponFicha into the boxes, and back
 * through ficha to proveedores::guarda. ponFicha also takes the snapshot that hayCambios compares
 * against, so a record must be loaded through it. Box numbers are the shared key of the tables,
 * the field mapping and the focus rules.
 */
#include "masters/clientes/frmProvs.h"

#include "core/datos/aperturas.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null when the card is destroyed, so abierta() gives null then instead of a
// dangling pointer.
QPointer<frmProvs> frmProvs::s_abierta;

namespace {

// The boxes in the order the card shows them and Enter goes through them.
constexpr int kOrden[] = {1, 4, 5, 3, 0, 2, 6, 7, 8, 9, 10, 11, 12, 13};

struct Caja {
    const char* etiqueta;
    int largo;  // 0: none
};
// By box index.
constexpr Caja kDefinicion[frmProvs::kCajas] = {
    {"Po&blación:", 30}, {"Provee&dor:", 100}, {"&Provincia:", 30}, {"P. Co&nt.:", 100}, {"Ci&f.:", 20},
    {"Ca&lle:", 100},    {"C.Postal&:", 10},   {"&Tfno. 1:", 15},   {"T&fno. 2:", 15},   {"Mó&vil:", 15},
    {"Fa&x:", 15},       {"E&. Mail:", 50},    {"Datos &Bancarios:", 255}, {"Observac&iones:", 255},
    {"R. Eq.:", 0},      {"Eur&os:", 0},       {"Fec&ha:", 15},     {"Cod. Albará&n:", 15},
};

// Where each shown box stands (its label just before it): name and tax id;
// street; contact; town, province, postal code; telephones; fax and e-mail;
// bank details; remarks.
struct Sitio {
    // The label takes one grid cell at fila, columna and the box starts in the next column,
    // spanning ancho columns. {1, 0, 0, 3} puts the name's label in column 0 and its box in
    // columns 1 to 3, which leaves column 4 for the tax id's label.
    int caja, fila, columna, ancho;
};
constexpr Sitio kSitios[] = {
    {1, 0, 0, 3},  {4, 0, 4, 1},  {5, 1, 0, 5},  {3, 2, 0, 5},  {0, 3, 0, 1},  {2, 3, 2, 1},  {6, 3, 4, 1},
    {7, 4, 0, 1},  {8, 4, 2, 1},  {9, 4, 4, 1},  {10, 5, 0, 1}, {11, 5, 2, 3}, {12, 6, 0, 5}, {13, 7, 0, 5},
};

bool esVarias(int caja) {
    return caja == 12 || caja == 13;
}

}  // namespace

frmProvs::frmProvs(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmProvs"));
    setWindowTitle(QStringLiteral("Proveedores"));
    aspectoFichas::fondo(this);
    construye();
    s_abierta = this;
    // modoNuevo comes last because it writes to the boxes and buttons that construye makes.
    modoNuevo();
}

frmProvs* frmProvs::abierta() {
    return s_abierta.data();
}

void frmProvs::construye() {
    for (int i = 0; i < kCajas; ++i) {
        QWidget* w;
        if (esVarias(i)) {
            auto* t = new QPlainTextEdit(this);
            t->setFixedHeight(52);
            t->setTabChangesFocus(true);
            w = t;
        } else {
            auto* c = new QLineEdit(this);
            c->setMinimumWidth(130);
            if (kDefinicion[i].largo > 0)
                c->setMaxLength(kDefinicion[i].largo);
            w = c;
        }
        w->setObjectName(QStringLiteral("txtFields%1").arg(i));
        aspectoFichas::letraCaja(w);
        w->installEventFilter(this);
        m_txtFields[i] = w;
    }
    auto etiqueta = [this](int i) { return aspectoFichas::etiqueta(this, QString::fromUtf8(kDefinicion[i].etiqueta), m_txtFields[i]); };
    auto* g = new QGridLayout;
    for (const Sitio& c : kSitios) {
        g->addWidget(etiqueta(c.caja), c.fila, c.columna);
        g->addWidget(m_txtFields[c.caja], c.fila, c.columna + 1, 1, c.ancho);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // The last purchase: kept, never shown.
    for (int i = 14; i < kCajas; ++i)
        m_txtFields[i]->hide();

    using aspectoFichas::Boton;
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    m_command4 = aspectoFichas::boton(this, Boton::Localizar, QStringLiteral("command4"));
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    m_command7->setText(QStringLiteral("&Salir (Esc)"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {m_command6, m_command4, m_cmdOk, m_command7})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(botones);

    for (size_t i = 1; i < std::size(kOrden); ++i)
        setTabOrder(m_txtFields[kOrden[i - 1]], m_txtFields[kOrden[i]]);

    connect(m_cmdOk, &QPushButton::clicked, this, [this] { Graba(); });
    connect(m_command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_command6, &QPushButton::clicked, this, [this] { Restaurar_O_Borrar(); });
    // The supplier locator, once its folder has registered it.
    const QString localizador = QStringLiteral("mnuLocProvs");
    // Checked once, while the card is built, so the locator has to be registered by then for the
    // button to be enabled.
    m_command4->setEnabled(aperturas::existe(localizador));
    connect(m_command4, &QPushButton::clicked, this, [localizador] { aperturas::abre(localizador); });
}

// Box 13 is left out because Enter there saves, in eventFilter.
bool frmProvs::enterPasaDeCampo(QWidget* campo) const {
    return campo != m_txtFields[13] && ui::ConTeclas::enterPasaDeCampo(campo);
}

// Sees the keys of a box before the box does; returning true swallows the key. Enter needs
// handling here for boxes 12 and 13, since a QPlainTextEdit would put a line break in the text.
bool frmProvs::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Quotes cannot be typed in a supplier's boxes.
        if (k->text() == QStringLiteral("'") || k->text() == QStringLiteral("\""))
            return true;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && objeto == m_txtFields[12]) {
            m_txtFields[13]->setFocus();
            return true;
        }
        if (enter && objeto == m_txtFields[13]) {
            Graba();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

QString frmProvs::texto(int caja) const {
    if (auto* t = qobject_cast<QPlainTextEdit*>(m_txtFields[caja]))
        return t->toPlainText();
    return static_cast<QLineEdit*>(m_txtFields[caja])->text();
}

void frmProvs::fijaTexto(int caja, const QString& texto) {
    if (auto* t = qobject_cast<QPlainTextEdit*>(m_txtFields[caja]))
        t->setPlainText(texto);
    else
        static_cast<QLineEdit*>(m_txtFields[caja])->setText(texto);
}

// Reads the boxes into a record by fixed index. The order must agree with the array in ponFicha
// and with kDefinicion, or a value would be saved in another field.
proveedores::Proveedor frmProvs::ficha() const {
    proveedores::Proveedor p;
    p.Poblacion = texto(0);
    p.Nombre = texto(1);
    p.Provincia = texto(2);
    p.PContacto = texto(3);
    p.Cif = texto(4);
    p.Calle = texto(5);
    p.CPostal = texto(6);
    p.Tfno1 = texto(7);
    p.Tfno2 = texto(8);
    p.Movil = texto(9);
    p.Fax = texto(10);
    p.EMail = texto(11);
    p.DatosBancarios = texto(12);
    p.Observaciones = texto(13);
    p.UCPtas = texto(14);
    p.UCEuros = texto(15);
    p.UCFecha = texto(16);
    p.Albaran = texto(17);
    return p;
}

void frmProvs::ponFicha(const proveedores::Proveedor& p) {
    const QString t[kCajas] = {p.Poblacion, p.Nombre, p.Provincia, p.PContacto, p.Cif,    p.Calle,
                               p.CPostal,   p.Tfno1,  p.Tfno2,     p.Movil,     p.Fax,    p.EMail,
                               p.DatosBancarios, p.Observaciones, p.UCPtas, p.UCEuros, p.UCFecha, p.Albaran};
    for (int i = 0; i < kCajas; ++i)
        fijaTexto(i, t[i]);
    // The snapshot is read back from the boxes, not copied from p, because a QLineEdit cuts text
    // to its maximum length. A stored telephone of 20 characters shows as 15, and comparing with p
    // would report a change nobody made.
    m_mostrado = ficha();
}

bool frmProvs::hayCambios() const {
    return !(ficha() == m_mostrado);
}

void frmProvs::vacia() {
    ponFicha(proveedores::Proveedor{});
}

// --- Modes -------------------------------------------------------------------------

void frmProvs::modoNuevo() {
    // From here enEdicion() is false, and Graba hands guarda -1 in place of a row.
    m_fila = -1;
    m_litCod.clear();
    // Undoes the lock that modoEdicion puts on the name.
    for (QWidget* w : m_txtFields)
        w->setEnabled(true);
    vacia();
    m_cmdOk->setText(QStringLiteral("&Aceptar (F6)"));
    m_command6->setText(QStringLiteral("&Restaurar"));
    m_command6->setIcon(aspectoFichas::icono(aspectoFichas::Boton::Restaurar));
    m_txtFields[1]->setFocus();
}

// Changes only the look and the name lock; Muestra sets m_fila, which is what makes the mode,
// before calling this.
void frmProvs::modoEdicion() {
    m_txtFields[1]->setEnabled(false);
    m_cmdOk->setText(QStringLiteral("&Modificar (F6)"));
    m_command6->setText(QStringLiteral("&Borrar"));
    m_command6->setIcon(aspectoFichas::icono(aspectoFichas::Boton::Borrar));
}

void frmProvs::Nuevo() {
    frmProvs& w = ui::ventana<frmProvs>();
    w.modoNuevo();
    aspectoFichas::presenta(&w);
    w.m_txtFields[1]->setFocus();
}

// True says only that the user did not refuse. Muestra can still fail to load, and then the card
// is left in new mode after its message.
bool frmProvs::Abre(const QString& nombre) {
    frmProvs* abierto = abierta();
    if (abierto && abierto->hayCambios() &&
        !ui::dialogos().pregunta(QStringLiteral("La ficha del proveedor tiene cambios sin guardar.\n"
                                                "¿Desea descartarlos para abrir el proveedor elegido?"),
                                 ui::kTituloAtencion, ui::Icono::Aviso))
        return false;
    frmProvs& w = ui::ventana<frmProvs>();
    w.vacia();
    w.m_litCod = nombre;
    w.Muestra();
    aspectoFichas::presenta(&w);
    return true;
}

void frmProvs::Muestra() {
    const proveedores::Lectura l = proveedores::carga(m_litCod);
    if (!l.resultado) {
        ui::dialogos().mensaje(l.resultado.texto, ui::Icono::Error);
        modoNuevo();
        return;
    }
    if (!l.proveedor) {
        // The message uses m_litCod, so it has to come before modoNuevo, which clears it.
        ui::dialogos().mensaje(QStringLiteral("El proveedor ") + m_litCod +
                                   QStringLiteral(" ya no existe: se ha eliminado desde otra ventana u otro puesto."),
                               ui::Icono::Informacion);
        modoNuevo();
        return;
    }
    m_fila = l.fila;
    ponFicha(*l.proveedor);
    modoEdicion();
    // The name is disabled by now, so the focus goes to the tax id.
    m_txtFields[4]->setFocus();
}

// --- Save, clear, delete --------------------------------------------------------------

void frmProvs::Graba() {
    proveedores::Proveedor p = ficha();
    proveedores::completaCompras(p);
    // completaCompras worked on a copy, so the two amounts are put back in their hidden boxes and
    // the card still matches what was being saved if the save fails.
    fijaTexto(14, p.UCPtas);
    fijaTexto(15, p.UCEuros);
    const proveedores::Guardado g = proveedores::guarda(p, m_fila);
    // A row that is gone ends here with everything typed still in the boxes; m_fila is kept, so
    // the card stays in edit mode.
    if (g.aviso == proveedores::Aviso::YaNoExiste) {
        ui::dialogos().mensaje(proveedores::textoAviso(g.aviso), ui::Icono::Aviso);
        return;
    }
    if (g.aviso != proveedores::Aviso::Ninguno) {
        ui::dialogos().pitido();
        ui::dialogos().mensaje(proveedores::textoAviso(g.aviso), ui::Icono::Ninguno, QStringLiteral("Ostrevane"));
        // In edit mode the name is disabled and could not take the focus.
        if (!enEdicion())
            m_txtFields[1]->setFocus();
        return;
    }
    if (!g.resultado) {
        ui::dialogos().mensaje(QStringLiteral("No se ha guardado el proveedor; los datos siguen en la ficha.\n") +
                                   g.resultado.texto,
                               ui::Icono::Error);
        return;
    }
    // Emptying the card also renews the snapshot, so the next Abre finds no changes to ask about.
    modoNuevo();
}

// m_fila picks the action, in step with the button's caption. In new mode vacia is enough, as the
// buttons and the row are already right.
void frmProvs::Restaurar_O_Borrar() {
    if (!enEdicion()) {
        vacia();
        return;
    }
    Borrar();
}

void frmProvs::Borrar() {
    ui::dialogos().pitido();
    if (!ui::dialogos().pregunta(QStringLiteral("¿ Está seguro de eliminar el presente proveedor ?"), ui::kTituloAtencion,
                                 ui::Icono::Ninguno))
        return;
    // The name box is locked in edit mode, so texto(1) still gives the name that was loaded with
    // the row m_fila.
    const db::Resultado r = proveedores::elimina(m_fila, texto(1));
    if (!r) {
        ui::dialogos().mensaje(QStringLiteral("No se ha eliminado el proveedor.\n") + r.texto, ui::Icono::Error);
        return;
    }
    modoNuevo();
}
