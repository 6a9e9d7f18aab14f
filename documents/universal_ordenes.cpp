// The document window's commands: acceptance, deletion, the moves between
// documents (number, text number, previous and next, the link buttons) and
// the buttons whose windows come later.

#include "documents/frmUniversal.h"

#include "core/basico/estado.h"
#include "core/datos/aperturas.h"
#include "documents/aceptacion_documento.h"
#include "documents/almacen_documento.h"
#include "documents/cabecera_universal.h"
#include "documents/finales_universal.h"
#include "documents/lineas_universal.h"
#include "core/dialogos/frmYesNoMem.h"
#include "masters/perfiles.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace documentos;

// These texts are keys into the openers' registry: a button finds its window only if the
// registering code uses exactly the same text, so a key must change on both sides at once.
const QString frmUniversal::kAbreImprimir = QStringLiteral("frmUniversal.Imprimir");
const QString frmUniversal::kAbreDatosReparacion = QStringLiteral("frmAveria");
const QString frmUniversal::kAbrePasar = QStringLiteral("frmPasar");
const QString frmUniversal::kAbreEtiquetas = QStringLiteral("frmEtiquetas.Entrar_Compras");
const QString frmUniversal::kAbrePagos = QStringLiteral("frmVencimientos.Entrar");
const QString frmUniversal::kAbreTicket = QStringLiteral("frmTicket");

namespace {

const QString kTicketSinVenta = QStringLiteral(
    "Los tickets se aceptan en la ventana de fin de venta, que todavía no está disponible.");

// Reads the profile on each call, so a change of user counts from the next command on.
bool permiso10() {
    return frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Modificar_Documentos);
}

// The number box's value: the number its text starts with, 0 for none.
qint64 numeroEnCaja(const QLineEdit* caja) {
    return qint64(vb::ValTecleado(caja->text()));
}

// A command whose window is registered later: enabled once it is there.
void porApertura(QPushButton* b, const QString& clave, QObject* dueno) {
    // The button's state is set once here and again at every change of the registry, so the order
    // in which windows register does not matter. The key is captured by value because the slots
    // outlive this call.
    b->setEnabled(aperturas::existe(clave));
    QObject::connect(b, &QPushButton::clicked, dueno, [clave] { (void)aperturas::abre(clave); });
    // With the button as context object the connection ends when the button is destroyed, so the
    // slot never reaches a dead button.
    QObject::connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, b,
                     [b, clave] { b->setEnabled(aperturas::existe(clave)); });
}

}  // namespace

// To be called once per window, after the header and the bottom panel exist: a second call would
// connect each button twice and run its command twice per click.
void frmUniversal::conectaOrdenes() {
    FinalesUniversal* f = m_finales;
    CabeceraUniversal* c = m_cabecera;
    porApertura(f->Command26, kAbreImprimir, this);
    porApertura(c->command6, kAbreDatosReparacion, this);
    porApertura(f->Command2, kAbrePasar, this);
    porApertura(f->Command12, kAbreEtiquetas, this);
    porApertura(f->Command13, kAbrePagos, this);
    // Labour lines come with the repair orders' windows.
    f->Command3->setEnabled(false);
    // Checked only here, unlike the buttons of porApertura, so the ticket's opener has to be
    // registered before a ticket window connects its commands.
    if (tipo() == Tipo::Ticket && !aperturas::existe(kAbreTicket)) {
        f->cmdOk->setEnabled(false);
        f->cmdOk->setToolTip(kTicketSinVenta);
    }
    connect(f->cmdOk, &QPushButton::clicked, this, &frmUniversal::Finalizar);
    connect(f->butEliminar, &QPushButton::clicked, this, &frmUniversal::Elimina_Documento);
    // Steps from the number in the box, typed or loaded, and not from a list of stored documents:
    // with 12 in the box this button asks for 11 and Picture5 for 13.
    connect(c->Picture4, &QPushButton::clicked, this,
            [this] { Muestra_Por_Numero(numeroEnCaja(m_cabecera->txtNumero) - 1); });
    connect(c->Picture5, &QPushButton::clicked, this,
            [this] { Muestra_Por_Numero(numeroEnCaja(m_cabecera->txtNumero) + 1); });
    // The links are read at the click, so the buttons follow whatever the last display put into
    // m_origen and m_destino.
    connect(f->cmdOrigen, &QPushButton::clicked, this, [this] { sigueEnlace(m_origen); });
    connect(f->cmdDestino, &QPushButton::clicked, this, [this] { sigueEnlace(m_destino); });
    connect(c->Command4, &QPushButton::clicked, this, &frmUniversal::abreLocalizadorTerceros);
    // Qt runs the filter installed last first, so the window sees the events of these boxes before
    // the header's own Enter handling does.
    for (QWidget* w : std::initializer_list<QWidget*>{c->txtNumero, c->txtNumText, c->cmbClientes})
        w->installEventFilter(this);
}

// Runs in a fixed order: number, checks, pending line, print question, save, blank document. Each
// return before the save leaves the typed document in the window and stores nothing.
void frmUniversal::Finalizar() {
    EstadoUniversal& e = estado();
    if (tipo() == Tipo::Ticket) {
        // A ticket is accepted only through its end-of-sale window.
        if (!aperturas::abre(kAbreTicket))
            ui::dialogos().mensaje(kTicketSinVenta, ui::Icono::Informacion);
        return;
    }
    CabeceraUniversal* c = m_cabecera;
    // The box is rewritten only on a difference: with 120 held and 121 returned it shows 121.
    const qint64 numero =
        almacen::Refresca_Numero(tipo(), e.documento.numero, e.documento.serie, e.Ano_Actual, e.ID_Actual);
    if (numero != e.documento.numero)
        c->txtNumero->setText(QString::number(numero));

    // A refusal ends the command; the focus moves only when the client or the date is to blame,
    // otherwise it stays where it was.
    const aceptacion::Comprobacion k = aceptacion::comprueba(e.documento, e.ID_Actual, permiso10());
    if (k.rechazo != aceptacion::Rechazo::Ninguno) {
        ui::dialogos().mensaje(k.texto, k.aviso ? ui::Icono::Aviso : ui::Icono::Informacion);
        if (k.foco == aceptacion::Foco::Cliente)
            c->cmbClientes->setFocus();
        else if (k.foco == aceptacion::Foco::Fecha)
            c->txtFecha->setFocus();
        return;
    }
    LineasUniversal* l = m_lineas;
    // Text in either the code or the concept box counts as a line not yet entered. Answering no
    // goes on to the save without that line.
    if (!l->cmbCodigo->text().isEmpty() || !l->cmbConcepto->text().isEmpty()) {
        if (ui::dialogos().pregunta(
                QStringLiteral("Existe un concepto no introducido. ¿Desea introducirlo antes de continuar?"),
                ui::kTituloAtencion, ui::Icono::Informacion))
            l->Introduce_Linea();
    }
    // Lets queued events run, such as the repaint after the question closes, before another dialog
    // or the save holds the window.
    QApplication::processEvents();
    // The print question only while printing exists.
    if (!EsCompra(e.Nombre_Form) && !e.documento.boImpreso && e.ID_Actual == -1 && aperturas::existe(kAbreImprimir)) {
        if (frmYesNoMem::Pregunta(QStringLiteral("No se han impreso los datos. ¿Desea imprimirlos ahora?"),
                                  ui::kTituloAtencion, 1) == 1)
            (void)aperturas::abre(kAbreImprimir);
    }
    const almacen::Guardado g = almacen::guarda(e.documento, {e.ID_Actual, e.Ano_Actual});
    if (!g.resultado) {
        // Nothing was stored: the window keeps what the user typed.
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Error);
        return;
    }
    // The sign is held by the window's state and by the document; both copies are written together
    // here, as in sigueEnlace and preparaMenu, so that they agree.
    e.Corrector = g.Corrector;
    e.documento.Corrector = g.Corrector;
    // Must come before Muestra, which would otherwise show the document just saved again and not
    // an empty one.
    e.ID_Actual = -1;
    c->txtNumero->clear();
    Muestra();
    // Asked for after the save, so that the document just stored can count towards the next
    // number.
    if (e.boActuaSerie)
        c->txtNumero->setText(QString::number(almacen::Siguiente_Numero(tipo(), e.documento.serie)));
}

// With ID_Actual -1 nothing is stored, so no permission is needed and the command just empties the
// window after the question.
void frmUniversal::Elimina_Documento() {
    EstadoUniversal& e = estado();
    if (e.ID_Actual != -1 && !permiso10()) {
        ui::dialogos().mensaje(almacen::kSinPermiso, ui::Icono::Informacion);
        return;
    }
    if (!ui::dialogos().pregunta(QStringLiteral("¿ Desea eliminar la ficha actual ?"))) {
        m_cabecera->cmbClientes->setFocus();
        return;
    }
    // The values -1 and -2 mark new documents and have nothing to delete in the store. A failed
    // deletion returns before the display is reset, so the document stays on screen.
    if (e.ID_Actual >= 0) {
        const almacen::Eliminado r = almacen::elimina(tipo(), e.Corrector, e.Ano_Actual, e.documento.serie, e.ID_Actual);
        if (!r.resultado) {
            ui::dialogos().mensaje(r.resultado.completo(), ui::Icono::Error);
            return;
        }
        if (!r.aviso.isEmpty())
            ui::dialogos().mensaje(r.aviso, ui::Icono::Informacion);
    }
    // A new document that keeps the deleted one's number.
    e.ID_Actual = -1;
    Muestra();
}

// The common way to a document: the arrows, both number boxes and the links end here. ID_Actual
// has to be set before Muestra, which works from it.
void frmUniversal::Muestra_Por_Numero(qint64 numero) {
    EstadoUniversal& e = estado();
    m_cabecera->txtNumero->setText(QString::number(numero));
    e.ID_Actual = numero;  // Muestra turns a number not stored into a new document
    Muestra();
    QApplication::processEvents();
    if (m_cabecera->cmbClientes->isVisible()) {
        m_boEnMuestra = true;  // leaving the number box now loads nothing again
        m_cabecera->cmbClientes->setFocus();
        m_boEnMuestra = false;
    }
}

void frmUniversal::dejaNumero() {
    Muestra_Por_Numero(numeroEnCaja(m_cabecera->txtNumero));
}

// Translates the text number into the numeric one within the current year and series, then loads
// by that, so there is a single loading path.
void frmUniversal::dejaNumeroTexto() {
    EstadoUniversal& e = estado();
    const std::optional<qint64> n =
        almacen::numeroDeTexto(tipo(), e.Ano_Actual, e.documento.serie, m_cabecera->txtNumText->text());
    if (n) {
        Muestra_Por_Numero(*n);
        return;
    }
    // No document of that text number: a new one with the next text number.
    e.ID_Actual = -1;
    Muestra();
}

// Turns the open window into one for the linked document's kind, year and series, and only then
// loads the number, since the same number can exist in several of them. Without a link that can be
// opened nothing changes.
void frmUniversal::sigueEnlace(const std::optional<enlaces::Enlace>& enlace) {
    if (!enlace || !enlace->abre())
        return;
    // A copy, because the parameter refers to a member of the window that a new display may
    // replace, while the number is still needed on the last line.
    const enlaces::Enlace destino = *enlace;
    EstadoUniversal& e = estado();
    m_finales->cmdOrigen->hide();
    m_finales->cmdDestino->hide();
    e.Nombre_Form = codigo(*destino.tipo);
    e.documento.tipo = *destino.tipo;
    // The linked document is saved with its own kind's stock sign, in the
    // year that holds it.
    e.Corrector = signoMenus(*destino.tipo);
    e.documento.Corrector = e.Corrector;
    // A year of 0 or less means that the link names none, and the current year stays.
    if (destino.ano > 0)
        e.Ano_Actual = destino.ano;
    // A null series keeps the current one. The blocker stops the combo box from announcing the
    // change, which would otherwise be handled as the user choosing another series.
    if (!destino.serie.isNull() && destino.serie != e.documento.serie) {
        QComboBox* s = m_cabecera->cmbSerie;
        const QSignalBlocker bloqueo(s);
        s->setCurrentIndex(s->findText(destino.serie, Qt::MatchExactly));
        e.documento.serie = destino.serie;
    }
    setWindowTitle(titulo(*destino.tipo));
    QApplication::processEvents();
    Muestra_Por_Numero(destino.numero.toLongLong());
}
