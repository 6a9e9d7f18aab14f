// The document window's commands: acceptance, deletion, the moves between
// documents (number, text number, previous and next, the link buttons) and
// the buttons whose windows come later.

#include "documents/ventana/frmUniversal.h"

#include "core/basico/estado.h"
#include "core/datos/aperturas.h"
#include "documents/almacen/aceptacion_documento.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/ventana/finales_universal.h"
#include "documents/impresion/impresion_documento.h"
#include "documents/impresion/impresion_resguardo.h"
#include "documents/ventana/lineas_universal.h"
#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/fin_venta.h"
#include "documents/tickets/frmTicket.h"
#include "core/dialogos/frmYesNoMem.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <functional>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace documentos;

const QString frmUniversal::kAbreImprimir = QStringLiteral("frmUniversal.Imprimir");
const QString frmUniversal::kAbreDatosReparacion = QStringLiteral("frmAveria");
const QString frmUniversal::kAbrePasar = QStringLiteral("frmPasar");
const QString frmUniversal::kAbreEtiquetas = QStringLiteral("frmEtiquetas.Entrar_Compras");
const QString frmUniversal::kAbrePagos = QStringLiteral("frmVencimientos.Entrar");
const QString frmUniversal::kAbreTicket = QStringLiteral("frmTicket");
const QString frmUniversal::kAbreManoObra = QStringLiteral("frmInsObra");

namespace {

const QString kTicketSinVenta = QStringLiteral(
    "Los tickets se aceptan en la ventana de fin de venta, que todavía no está disponible.");

bool permiso10() {
    return frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Modificar_Documentos);
}

// The number box's value, when it holds a document number (1 ... the
// largest Long); none for any other text.
std::optional<qint64> numeroEnCaja(const QLineEdit* caja) {
    return vb::LeeNumeroDocumento(caja->text());
}

// A command whose window is registered later: enabled once it is there.
void porApertura(QPushButton* b, const QString& clave, QObject* dueno) {
    b->setEnabled(aperturas::existe(clave));
    QObject::connect(b, &QPushButton::clicked, dueno, [clave] { (void)aperturas::abre(clave); });
    QObject::connect(&aperturas::avisos(), &aperturas::Avisos::cambiado, b,
                     [b, clave] { b->setEnabled(aperturas::existe(clave)); });
}

// A new document saved under another number than the one shown (another
// station took it between the check and the save): the user is told, and a
// paper already printed with the old number may be printed again as stored.
void otroNumero(qint64 mostrado, qint64 guardado, bool impreso, const std::function<void()>& reimprime) {
    const QString texto = QStringLiteral("El número %1 lo ha tomado otro documento mientras tanto; "
                                         "este documento se ha guardado con el número %2.")
                              .arg(mostrado)
                              .arg(guardado);
    if (!impreso) {
        ui::dialogos().mensaje(texto, ui::Icono::Aviso);
        return;
    }
    if (ui::dialogos().pregunta(texto + QStringLiteral("\nLo impreso lleva el número %1. ¿Desea imprimirlo de nuevo "
                                                       "con el número %2?")
                                            .arg(mostrado)
                                            .arg(guardado),
                                ui::kTituloAtencion, ui::Icono::Aviso))
        reimprime();
}

}  // namespace

void frmUniversal::conectaOrdenes() {
    FinalesUniversal* f = m_finales;
    CabeceraUniversal* c = m_cabecera;
    connect(f->Command26, &QPushButton::clicked, this, &frmUniversal::Imprimir);
    connect(f->Command9, &QPushButton::clicked, this, &frmUniversal::Imprime_Resguardo);
    porApertura(c->command6, kAbreDatosReparacion, this);
    // The repair data, then the entry row's code box.
    connect(c->command6, &QPushButton::clicked, this, [this] { m_lineas->cmbCodigo->setFocus(); });
    porApertura(f->Command2, kAbrePasar, this);
    porApertura(f->Command12, kAbreEtiquetas, this);
    porApertura(f->Command13, kAbrePagos, this);
    porApertura(f->Command3, kAbreManoObra, this);
    f->lblMObra->installEventFilter(this);
    if (tipo() == Tipo::Ticket && !aperturas::existe(kAbreTicket)) {
        f->cmdOk->setEnabled(false);
        f->cmdOk->setToolTip(kTicketSinVenta);
    }
    connect(f->cmdOk, &QPushButton::clicked, this, &frmUniversal::Finalizar);
    connect(f->butEliminar, &QPushButton::clicked, this, &frmUniversal::Elimina_Documento);
    connect(c->Picture4, &QPushButton::clicked, this, [this] { vecino(-1); });
    connect(c->Picture5, &QPushButton::clicked, this, [this] { vecino(+1); });
    connect(f->cmdOrigen, &QPushButton::clicked, this, [this] { sigueEnlace(m_origen); });
    connect(f->cmdDestino, &QPushButton::clicked, this, [this] { sigueEnlace(m_destino); });
    connect(c->Command4, &QPushButton::clicked, this, &frmUniversal::abreLocalizadorTerceros);
    for (QWidget* w : std::initializer_list<QWidget*>{c->txtNumero, c->txtNumText, c->cmbClientes})
        w->installEventFilter(this);
}

void frmUniversal::Finalizar() {
    EstadoUniversal& e = estado();
    if (tipo() == Tipo::Ticket) {
        // A sale under way (its save, print or cut pending) takes no second one.
        if (tickets::imprimiendo())
            return;
        // A ticket is accepted only through its end-of-sale window.
        if (!aperturas::existe(kAbreTicket)) {
            ui::dialogos().mensaje(kTicketSinVenta, ui::Icono::Informacion);
            return;
        }
    }
    CabeceraUniversal* c = m_cabecera;
    if (!compruebaNumero())
        return;
    const qint64 numero =
        almacen::Refresca_Numero(tipo(), e.documento.numero, e.documento.serie, e.Ano_Actual, e.ID_Actual);
    if (numero != e.documento.numero)
        c->txtNumero->setText(QString::number(numero));

    const aceptacion::Comprobacion k = aceptacion::comprueba(e.documento, e.ID_Actual, permiso10());
    if (k.rechazo != aceptacion::Rechazo::Ninguno) {
        ui::dialogos().mensaje(k.texto, k.aviso ? ui::Icono::Aviso : ui::Icono::Informacion);
        if (k.foco == aceptacion::Foco::Cliente)
            c->cmbClientes->setFocus();
        else if (k.foco == aceptacion::Foco::Fecha)
            c->txtFecha->setFocus();
        return;
    }
    // A rate typed "21x" would be stored as its leading digits.
    if (!m_finales->tasasValidas())
        return;
    LineasUniversal* l = m_lineas;
    if (!l->cmbCodigo->text().isEmpty() || !l->cmbConcepto->text().isEmpty()) {
        if (ui::dialogos().pregunta(
                QStringLiteral("Existe un concepto no introducido. ¿Desea introducirlo antes de continuar?"),
                ui::kTituloAtencion, ui::Icono::Informacion) &&
            !l->Introduce_Linea())
            return;  // a typed amount was refused: nothing is saved
    }
    QApplication::processEvents();
    if (tipo() == Tipo::Ticket) {
        tickets::finVenta().boDesglosa = e.documento.Desglose == 1;
        (void)aperturas::abre(kAbreTicket);
        return;
    }
    if (!EsCompra(e.Nombre_Form) && !e.documento.boImpreso && e.ID_Actual == -1) {
        if (frmYesNoMem::Pregunta(QStringLiteral("No se han impreso los datos. ¿Desea imprimirlos ahora?"),
                                  ui::kTituloAtencion, 1) == 1)
            e.documento.boImpreso = impresionDocumento::Imprimir(e.documento);
    }
    const bool nuevo = e.ID_Actual == -1;
    const qint64 mostrado = e.documento.numero;
    const bool impreso = e.documento.boImpreso;
    qint64 numeroGuardado = -1;
    int anoGuardado = 0;
    if (!guarda(&numeroGuardado, &anoGuardado))
        return;  // nothing was stored: the window keeps what the user typed
    if (nuevo && numeroGuardado != mostrado)
        otroNumero(mostrado, numeroGuardado, impreso, [this, numeroGuardado, anoGuardado] {
            const EstadoUniversal& e = estado();
            const almacen::Carga c = almacen::carga(tipo(), e.Corrector, anoGuardado, e.documento.serie, numeroGuardado);
            if (!c.encontrado) {
                ui::dialogos().mensaje(c.resultado ? QStringLiteral("No se encuentra el documento guardado.")
                                                   : c.resultado.completo(),
                                       ui::Icono::Aviso);
                return;
            }
            (void)impresionDocumento::Imprimir(c.doc);
        });
    e.ID_Actual = -1;
    c->txtNumero->clear();
    Muestra();
    if (e.boActuaSerie)
        c->txtNumero->setText(QString::number(almacen::Siguiente_Numero(tipo(), e.documento.serie)));
}

bool frmUniversal::guarda(qint64* numero, int* ano) {
    EstadoUniversal& e = estado();
    const almacen::Guardado g = almacen::guarda(e.documento, {e.ID_Actual, e.Ano_Actual});
    if (!g.resultado) {
        ui::dialogos().mensaje(g.resultado.completo(), ui::Icono::Error);
        return false;
    }
    e.Corrector = g.Corrector;
    e.documento.Corrector = g.Corrector;
    if (numero)
        *numero = g.numero;
    if (ano)
        *ano = g.ano;
    return true;
}

void frmUniversal::Fin_Venta() {
    EstadoUniversal& e = estado();
    tickets::Venta venta;
    venta.documento = &e.documento;
    venta.guarda = [this]() -> std::optional<Documento> {
        EstadoUniversal& e = estado();
        qint64 numero = -1;
        int ano = 0;
        if (!guarda(&numero, &ano))
            return std::nullopt;  // said why; the ticket stays on screen
        // What prints is what storage holds, under the number it took.
        const almacen::Carga stored = almacen::carga(tipo(), e.Corrector, ano, e.documento.serie, numero);
        Documento d = stored.encontrado ? stored.doc : e.documento;
        if (!stored.encontrado)
            d.numero = numero;
        e.ID_Actual = -1;
        m_cabecera->txtNumero->clear();
        Muestra();
        if (e.boActuaSerie)
            m_cabecera->txtNumero->setText(QString::number(almacen::Siguiente_Numero(tipo(), e.documento.serie)));
        return d;
    };
    (void)frmTicket::Entrar(venta);
}

void frmUniversal::Imprimir() {
    EstadoUniversal& e = estado();
    if (tipo() == Tipo::Ticket) {
        // A reprint of the ticket shown, with nothing tendered.
        if (tickets::imprimiendo())
            return;
        const puertos::Resultado r = tickets::Imprimir_Ticket(e.documento, {});
        if (!r)
            ui::dialogos().mensaje(tickets::avisoImpresion(r), ui::Icono::Aviso);
        e.documento.boImpreso = true;
        return;
    }
    const qint64 numero =
        almacen::Refresca_Numero(tipo(), e.documento.numero, e.documento.serie, e.Ano_Actual, e.ID_Actual);
    if (numero != e.documento.numero)
        m_cabecera->txtNumero->setText(QString::number(numero));
    // A stored document prints as it stands on screen, unsaved changes and all.
    if (e.ID_Actual <= 0 &&
        frmYesNoMem::Pregunta(QStringLiteral("No grabó el presente documento. ¿Desea grabarlo antes de imprimirlo?"),
                              ui::kTituloAtencion, 1) == 1) {
        qint64 numeroGuardado = -1;
        int anoGuardado = 0;
        // A failed save has said why; what is on screen is printed all the same.
        const qint64 mostrado = e.documento.numero;
        if (guarda(&numeroGuardado, &anoGuardado)) {
            if (numeroGuardado != mostrado)
                otroNumero(mostrado, numeroGuardado, false, {});
            // The saved document is shown again, so that it is what prints.
            // Its date may have put it in another year's database: the
            // window then shows a new document and the saved one prints.
            Documento guardado = e.documento;
            guardado.numero = numeroGuardado;
            const bool enVentana = anoGuardado == e.Ano_Actual;
            e.ID_Actual = enVentana ? numeroGuardado : -1;
            if (!enVentana)
                m_cabecera->txtNumero->clear();  // the new one takes the next number
            Muestra();
            if (!enVentana) {
                (void)impresionDocumento::Imprimir(guardado);
                return;
            }
        }
    }
    // Marked printed only when the printer took it, so the acceptance still
    // asks after a failed print.
    e.documento.boImpreso = impresionDocumento::Imprimir(e.documento);
}

void frmUniversal::Imprime_Resguardo() {
    // The receipt may refresh the client block from the client record: the
    // document keeps it.
    (void)impresionResguardo::ordenResguardo(estado().documento);
}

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

bool frmUniversal::compruebaNumero() {
    if (numeroEnCaja(m_cabecera->txtNumero))
        return true;
    ui::dialogos().mensaje(kNumeroNoValido, ui::Icono::Aviso);
    m_cabecera->txtNumero->setFocus();
    return false;
}

void frmUniversal::vecino(int paso) {
    if (!compruebaNumero())
        return;
    const qint64 n = *numeroEnCaja(m_cabecera->txtNumero) + paso;
    // No document lies before 1 or past the largest number.
    if (n < 1 || n > vb::kMaximoNumeroDocumento)
        return;
    Muestra_Por_Numero(n);
}

void frmUniversal::dejaNumero() {
    if (!compruebaNumero())
        return;
    Muestra_Por_Numero(*numeroEnCaja(m_cabecera->txtNumero));
}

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

void frmUniversal::sigueEnlace(const std::optional<enlaces::Enlace>& enlace) {
    if (!enlace || !enlace->abre())
        return;
    enlaces::Enlace destino = *enlace;
    EstadoUniversal& e = estado();
    // A passed-on document's destination is a later one: found in its own
    // year and series, not under the same number of this window's year.
    if (!destino.ano && &enlace == &m_destino)
        (void)enlaces::ubicaDestino(destino, e.Ano_Actual, e.documento.fecha);
    m_finales->cmdOrigen->hide();
    m_finales->cmdDestino->hide();
    e.Nombre_Form = codigo(*destino.tipo);
    e.documento.tipo = *destino.tipo;
    // The linked document is saved with its own kind's stock sign, in the
    // year that holds it.
    e.Corrector = signoMenus(*destino.tipo);
    e.documento.Corrector = e.Corrector;
    if (destino.ano > 0)
        e.Ano_Actual = destino.ano;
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
