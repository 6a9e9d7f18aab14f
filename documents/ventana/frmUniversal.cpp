// The document window: load, first activation, opening and the new document.

#include "documents/ventana/frmUniversal.h"

#include "core/basico/estado.h"
#include "core/basico/filas.h"
#include "core/basico/impuestos.h"
#include "core/datos/aperturas.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/principal/documentos_en_uso.h"
#include "documents/almacen/aceptacion_documento.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/almacen/enlaces_documento.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/documento/calculos_documento.h"
#include "documents/numeracion/combo_series.h"
#include "documents/numeracion/contadores.h"
#include "documents/documento/disposicion_documento.h"
#include "documents/ventana/finales_universal.h"
#include "documents/ventana/lineas_universal.h"
#include "documents/documento/listas_documento.h"
#include "documents/ventana/medidas_ventana.h"
#include "documents/diseno/valores_diseno.h"
#include "documents/numeracion/series.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/fin_venta.h"
#include "platform/grid/rejilla.h"
#include "masters/clientes/frmDatosClis.h"
#include "masters/clientes/localizador_clientes.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/tecleado.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

using namespace documentos;

namespace {

// A QPointer goes back to null when the window is destroyed, so abierta() and dejaSitio() can test
// it directly. The constructor sets it, which makes the latest window built the open one.
QPointer<frmUniversal> g_ventana;

// The paid box: shown for a stock sign of 1 or -1 except on tickets; a
// stored document passed on keeps it only when it is an invoice, and a
// stored pending one with another sign than 1 keeps what that first rule
// gave. Its caption follows the side of the kind.
void muestraCobro(QCheckBox* caja, const documentos::EstadoUniversal& e, Tipo tipo, bool pasado) {
    // A purchase order opens with stock sign 0, so it shows no paid box. A ticket hides it even
    // with sign 1 or -1.
    bool visible = (e.Corrector == 1 || e.Corrector == -1) && tipo != Tipo::Ticket;
    if (pasado && tipo != Tipo::Fact)
        visible = false;
    caja->setVisible(visible);
    caja->setText(EsCompra(e.Nombre_Form) ? QStringLiteral("Pagado") : QStringLiteral("Cobrado"));
}

// The size the window takes: the main window's client area less the frame
// of a child window; a plain default without a main window.
QSize tamanoCliente(const QWidget* w) {
    const QMdiArea* area = ui::areaMdi();
    if (!area)
        return {1000, 680};
    const QSize vp = area->viewport()->size();
    const int borde = w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int titulo = w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The title bar takes the place of the top frame, so the frame counts twice across and once
    // down. A viewport of 1280 x 800 with a frame of 4 and a title bar of 24 gives 1272 x 772. The
    // floors of 400 and 300 hold when the main window is very small.
    return {qMax(vp.width() - 2 * borde, 400), qMax(vp.height() - titulo - borde, 300)};
}

}  // namespace


// The static object is created on first use and lasts until the program ends. The lambdas in
// conecta() keep a reference to its documento, which stays valid because later code assigns into
// that member and does not replace the object.
EstadoUniversal& frmUniversal::estado() {
    static EstadoUniversal e;
    return e;
}

frmUniversal* frmUniversal::abierta() {
    return g_ventana;
}

bool frmUniversal::dejaSitio(bool preguntar) {
    frmUniversal* vieja = g_ventana;
    if (!vieja)
        return true;
    if (preguntar && !vieja->puedeCerrar())
        return false;
    // Set before the close, because closeEvent() would otherwise put the question again, or put it
    // for the first time when the caller passed `preguntar` as false.
    vieja->m_cierreDecidido = true;
    ui::cierra(vieja);
    // Destroyed here and not later: the window about to be built uses the same estado(), and the
    // signals of the old boxes write into that shared document.
    delete vieja;
    return true;
}

frmUniversal* frmUniversal::Abre(Tipo tipo, bool preguntar) {
    // One document at a time: what the user typed into the open one is
    // never dropped without a question.
    if (!dejaSitio(preguntar))
        return nullptr;
    // The hand-over values go in before the window is built, because the constructor reads
    // Nombre_Form and Corrector from estado() to set up the kind and the layout.
    estado().preparaMenu(tipo, Basico::anoActual());
    frmUniversal& w = ui::ventana<frmUniversal>();
    // The first show runs showEvent() and through it primeraActivacion(), so the panel is placed
    // and a document is on display before the lines below run.
    w.show();
    ui::marcoFijo(&w, true);
    Basico::Centra_Formulario(&w);
    w.setWindowTitle(titulo(tipo));
    w.activateWindow();
    // The display put the focus in the client box; the window keeps it.
    if (!w.focusWidget())
        w.setFocus();
    estado().Mostrando = 0;
    // A purchase order opens with stock sign 0, which gives no supplier
    // layout by itself.
    if (tipo == Tipo::Ped)
        w.disenoProveedor();
    return &w;
}

frmUniversal::frmUniversal(QWidget* padre) : QWidget(padre) {
    g_ventana = this;
    // The override cursor is taken off in primeraActivacion(), so a window that is built has to be
    // shown as well; Qt stacks these cursors and each one set needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("frmUniversal"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(aspectoDialogo::kAzulVioleta));
    setPalette(p);
    // As large as the main window's client area; the layout is not worked
    // out again when the main window is resized.
    setFixedSize(tamanoCliente(this));

    EstadoUniversal& e = estado();
    // A code that names no kind leaves the document's kind as it was.
    if (const std::optional<Tipo> t = tipoDeCodigo(e.Nombre_Form))
        e.documento.tipo = *t;
    e.documento.Corrector = e.Corrector;

    m_cabecera = new CabeceraUniversal(this);
    LineasUniversal::Enlaces enlaces;
    enlaces.actualizaFinal = [this] { Actualiza_Final(); };
    // The lambda reads m_finales when it is called, not now. The bottom panel is built after the
    // lines, so the lines may not ask for the tax rate while they are being constructed.
    enlaces.tasaImpuestos = [this] { return m_finales->porcIva() + m_finales->porcRecargo(); };
    enlaces.finalizar = [this] { Finalizar(); };
    enlaces.aObservaciones = [this] { m_finales->txtObservaciones->setFocus(Qt::TabFocusReason); };
    enlaces.rellenaClientes = [this] { Rellena_Clientes(); };
    m_lineas = new LineasUniversal(this, e, enlaces);
    m_finales = new FinalesUniversal(this);
    // The header's next control is a box of the lines, so this has to wait until both exist.
    m_cabecera->fijaSiguiente(m_lineas->cmbCodigo);
    // Needs the header and the bottom panel in place. From here on, whatever the load writes into
    // the boxes also lands in the document.
    conecta();

    Rellena_Tecnicos();
    m_boActivado = false;
    // While this is false, cambioSerie() sets the series and its taxes but takes no new number, so
    // filling the series list during the load cannot renumber the document.
    e.boActuaSerie = false;
    m_finales->fijaNombresImpuestos(Basico::Nombres_Impuestos[1], Basico::Nombres_Impuestos[2]);
    // The end-of-sale choices last remembered; the breakdown is the
    // document's until a stored one brings its own.
    ficheros::LecturaAjustes leidas;
    const tickets::OpcionesFinVenta opciones = tickets::Lee_Opciones(&leidas);
    if (!leidas.ok())
        ui::dialogos().mensaje(leidas.aviso(), ui::Icono::Aviso);
    tickets::finVenta().boImprimir = opciones.imprimir;
    tickets::finVenta().boDesglosa = opciones.desglose;
    e.documento.Desglose = tickets::finVenta().boDesglosa ? 1 : 0;
    Rellena_Clientes();
    Dimensiona_Rejilla();
    Basico::Centra_Formulario(this);
    // Tickets have no layout of their own: "ConfImpTicket.ini" is the blank
    // series' ticket settings, so the window reads the model layout.
    m_diseno = diseno::ValoresDiseno::deFichero(tipo() == Tipo::Ticket ? diseno::kModelo : ficheroDiseno(tipo()))
                   .tabla();
    // Uses the print layout read just above, whose flags decide which rows the panel shows.
    Visualiza_Finales();
    e.Nuevo_Documento();
    m_lineas->reinicia();
    m_cabecera->numeracionTexto(documentosEnUso::Devuelve_Inicio_Numeracion() >= 1);

    // The supplier layout hides the labour controls as well, so the ticket branch is needed only
    // for the other stock signs.
    if (e.Corrector == -1) {
        disenoProveedor();
    } else if (tipo() == Tipo::Ticket) {
        m_cabecera->command6->hide();
        m_finales->Command3->hide();
        m_finales->lblMObra->hide();
    }
    // Near the end of the load because it may call cambioSerie(), which fits the panel again and
    // so needs the kind, the layout and the panel ready.
    Rellena_Series();
    // The flag starts out true, so during the load Muestra() returns at once and focus leaving a
    // box is ignored. It is released here for the first activation.
    m_boEnMuestra = false;
}

// Defined here and not in the header, where Adaptador is only declared: destroying the unique_ptr
// needs the complete type.
frmUniversal::~frmUniversal() = default;

void frmUniversal::conecta() {
    FinalesUniversal* f = m_finales;
    // The three rates are copied from the boxes first, because Actualiza_Final() works from the
    // document and does not read the boxes.
    connect(f, &FinalesUniversal::recalcula, this, [this] {
        Documento& d = estado().documento;
        d.porcIva = m_finales->porcIva();
        d.porcRecargo = m_finales->porcRecargo();
        d.porcRetencion = m_finales->porcRetencion();
        Actualiza_Final();
    });
    connect(f->Command7, &QPushButton::clicked, this, &frmUniversal::Salir);
    // Restore: the document shown again, without a question (a new one is
    // cleared and keeps its number).
    connect(f->butRestaurar, &QPushButton::clicked, this, &frmUniversal::Muestra);
    CabeceraUniversal* c = m_cabecera;
    conectaOrdenes();
    connect(c->Command1, &QPushButton::clicked, this, [this] {
        Muestra_Datos_Cliente(true);
        m_lineas->cmbCodigo->setFocus(Qt::OtherFocusReason);
    });
    // Fires only when the index changes; choosing the series already selected does not take a new
    // number.
    connect(c->cmbSerie, &QComboBox::currentIndexChanged, this, [this] { cambioSerie(); });

    // The header's and the panel's boxes are the document's fields.
    Documento& d = estado().documento;
    // These connections follow changes made by code as well as by the user, so filling a box also
    // writes the document. A text that is no document number leaves 0 in the document.
    connect(c->txtNumero, &QLineEdit::textChanged, this, [&d](const QString& t) {
        d.numero = vb::LeeNumeroDocumento(t).value_or(0);
    });
    connect(c->txtNumText, &QLineEdit::textChanged, this, [&d](const QString& t) { d.numeroTexto = t; });
    connect(c->txtFecha, &QLineEdit::textChanged, this, [&d](const QString& t) { d.fecha = t; });
    connect(c->txtCProv, &QLineEdit::textChanged, this, [&d](const QString& t) { d.codigoProveedor = t; });
    connect(c->cmbClientes, &QComboBox::currentTextChanged, this, [&d](const QString& t) { d.tercero.Nombre = t; });
    connect(f->txtObservaciones, &QLineEdit::textChanged, this, [&d](const QString& t) { d.observaciones = t; });
    connect(f->txtFPago, &QComboBox::currentTextChanged, this, [&d](const QString& t) { d.formaPago = t; });
    connect(f->txtCCC, &QLineEdit::textChanged, this, [&d](const QString& t) { d.cuenta = t; });
    connect(f->chCobro, &QCheckBox::toggled, this, [&d](bool v) { d.cobrado = v; });
    // Both boxes are watched for Enter: from the remarks it leads to the payment method, and from
    // there it accepts the document.
    f->txtObservaciones->installEventFilter(this);
    f->txtFPago->installEventFilter(this);
}

// Returns true only for what it handles completely: the click on the labour total and the two
// Enter keys. Focus events return false, so the box still receives them after the client or number
// has been dealt with.
bool frmUniversal::eventFilter(QObject* objeto, QEvent* evento) {
    CabeceraUniversal* c = m_cabecera;
    if (evento->type() == QEvent::FocusIn && objeto == c->cmbClientes)
        entraCliente();
    // While Muestra() fills the boxes and moves the focus, a box losing it has not been left by
    // the user, so no number or client is processed.
    if (evento->type() == QEvent::FocusOut && !m_boEnMuestra) {
        // A message box or a popup taking the focus is no leaving of the box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (objeto == c->cmbClientes)
                saleCliente();
            else if (objeto == c->txtNumero)
                dejaNumero();
            else if (objeto == c->txtNumText)
                dejaNumeroTexto();
        }
    }
    if (evento->type() == QEvent::MouseButtonRelease && objeto == m_finales->lblMObra) {
        (void)aperturas::abre(kAbreManoObra);
        return true;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    if (objeto == m_finales->txtObservaciones) {
        m_finales->txtFPago->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (objeto == m_finales->txtFPago) {
        Finalizar();
        return true;
    }
    return false;
}

// False means Enter must not simply move to the next field, because the control has its own
// handling for it. Controls not listed here follow the shared rule of ConTeclas.
bool frmUniversal::enterPasaDeCampo(QWidget* campo) const {
    // The entry row, the header and the remarks lead Enter themselves; the
    // payment method's Enter is the acceptance.
    const LineasUniversal& l = *m_lineas;
    const CabeceraUniversal& c = *m_cabecera;
    // The isAncestorOf test makes the inner parts of a control, such as the line edit of an
    // editable combo, count as the control itself.
    for (const QWidget* w : {static_cast<QWidget*>(l.cmbCodigo), static_cast<QWidget*>(l.cmbConcepto),
                             static_cast<QWidget*>(l.txtUds), static_cast<QWidget*>(l.txtPrecio),
                             static_cast<QWidget*>(l.txtDto), static_cast<QWidget*>(l.txtTotal_Linea),
                             static_cast<QWidget*>(l.txtSerie), static_cast<QWidget*>(c.txtNumero),
                             static_cast<QWidget*>(c.txtNumText), static_cast<QWidget*>(c.txtFecha),
                             static_cast<QWidget*>(c.cmbClientes),
                             static_cast<QWidget*>(m_finales->txtObservaciones)})
        if (campo == w || (w && w->isAncestorOf(campo)))
            return false;
    if (campo == m_finales->txtFPago || m_finales->txtFPago->isAncestorOf(campo))
        return false;
    return ConTeclas::enterPasaDeCampo(campo);
}

void frmUniversal::Rellena_Clientes() {
    QComboBox* c = m_cabecera->cmbClientes;
    // Kept because clearing the combo loses the text, and adding entries to an empty combo selects
    // the first one. Without putting it back, the box, and through its signal the document's
    // client name, would end up with the first name in the list.
    const QString texto = c->currentText();
    c->clear();
    c->addItems(nombresTerceros(estado().Nombre_Form));
    c->setEditText(texto);
}

void frmUniversal::Rellena_Series() {
    const series::Eleccion e = series::paraElegir();
    QComboBox* c = m_cabecera->cmbSerie;
    {
        // Blocked while the combo fills, so that cambioSerie() runs once below and not for each
        // change of index on the way.
        const QSignalBlocker bloqueo(c);
        series::llenaCombo(c, e);
    }
    // With fewer than two series there is nothing to choose.
    c->setVisible(c->count() >= 2);
    // The signal was blocked, so the change is applied by hand. With no series chosen, only the
    // taxes are read, for the combo's text and with sign 1.
    if (e.seleccion >= 0)
        cambioSerie();
    else
        Basico::Lee_Impuestos(c->currentText(), 1);
}

void frmUniversal::Impon_Serie(const QString& serie) {
    QComboBox* c = m_cabecera->cmbSerie;
    int elegido = -1;
    // The loop does not stop at a match, so if the same text is listed twice the last one is
    // chosen. A series that is not listed leaves the selection alone.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) == serie)
            elegido = i;
    if (elegido >= 0)
        c->setCurrentIndex(elegido);
}

void frmUniversal::cambioSerie() {
    EstadoUniversal& e = estado();
    // Without a selection the document gets an empty series, whatever text the combo shows.
    const QString serie = m_cabecera->cmbSerie->currentIndex() >= 0 ? m_cabecera->cmbSerie->currentText() : QString();
    e.documento.serie = serie;
    if (e.boActuaSerie) {
        // What is on screen becomes a new document of the new series: a
        // stored one it came from stays as it was.
        m_cabecera->txtNumero->setText(QString::number(almacen::Siguiente_Numero(tipo(), serie)));
        // An ID_Actual of -1 marks a document that is not stored. The delete and restore buttons
        // change over with it, to the state muestraNuevo() gives a new document.
        if (e.ID_Actual != -1) {
            e.ID_Actual = -1;
            m_finales->butEliminar->hide();
            m_finales->butRestaurar->show();
        }
    }
    Basico::Lee_Impuestos(serie, e.Corrector);
    // The rows are fitted before the rates are set, because fijaTasas() gives the settings' rate
    // to visible boxes and "0" to hidden ones.
    Visualiza_Finales();
    m_finales->fijaTasas(Basico::Tipos_Impuestos[1], Basico::Tipos_Impuestos[2], Basico::Retencion_IRPF);
}

// Runs in the load, at the first activation and at each display. It works from the window's
// current width, so repeating it does not add up. The labour total is then lined up with the left
// edge of its button.
void frmUniversal::Dimensiona_Rejilla() {
    AnchosRejilla a;
    a.calcula(medidas::aTwips(width()));
    m_lineas->Dimensiona_Rejilla(a);
    medidas::fijaIzquierda(m_cabecera->command6, a.izquierdaReparacion);
    medidas::fijaIzquierda(m_finales->lblMObra, medidas::enTwips(m_finales->Command3).x());
}

void frmUniversal::Visualiza_Finales() {
    m_finales->Visualiza_Finales(tipo(), m_diseno);
}

void frmUniversal::Actualiza_Final() {
    Documento& d = estado().documento;
    // The namespace is needed: inside the class the bare name would find this method and not the
    // function. The rates come from the document, so whoever changes a rate box has to copy it
    // there first.
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion,
                                            Basico::Moneda_Trabajo);
    m_finales->muestraTotales(d.totales);
    m_finales->lblMObra->setText(documentos::textoManoObra(d.manoObra, Basico::Moneda_Trabajo));
}

void frmUniversal::disenoProveedor() {
    m_cabecera->disenoProveedor();
    m_finales->Command3->hide();
    m_finales->lblMObra->hide();
    m_finales->Command2->hide();
}

// Qt sends a show event each time the window is shown again; m_boActivado keeps the placing and
// the first display to one run.
void frmUniversal::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_boActivado)
        primeraActivacion();
}

void frmUniversal::primeraActivacion() {
    FinalesUniversal* f = m_finales;
    Dimensiona_Rejilla();
    if (tipo() == Tipo::Ticket)
        f->disposicionTicket();
    else if (tipo() == Tipo::Compras) {
        m_cabecera->lblCProv->show();
        m_cabecera->txtCProv->show();
    }
    f->colocaEtiquetas();
    // Measured after disposicionTicket() and colocaEtiquetas(), since the ticket arrangement
    // shortens the panel and the lines get the height that remains.
    const int alto = medidas::aTwips(f->height());
    // Puts the panel flush with the bottom of the window: with a window 680 high and a panel of
    // 150, its top is at 530.
    f->move(f->x(), height() - f->height());
    const QRect rejilla = medidas::enTwips(&m_lineas->Grid());
    // Lines up the panel's right edge with the grid's. A grid at 120 with a width of 14000 and a
    // panel 9000 wide put the panel at 5120, in twips.
    medidas::fijaIzquierda(f, rejilla.x() + rejilla.width() - medidas::enTwips(f).width());
    m_lineas->ajustaAlto(medidas::aTwips(height()) - alto);
    QApplication::restoreOverrideCursor();
    m_boActivado = true;
    // The load is over, so from now on a change of series counts as the user's and takes the next
    // number of that series.
    estado().boActuaSerie = true;
    Basico::Lee_Impuestos(estado().documento.serie, estado().Corrector);
    Muestra();
}

void frmUniversal::Muestra() {
    // Filling the boxes can raise signals that lead back here; the flag makes such a nested call
    // return at once. Both ways out below have to clear it, or the window would not show a
    // document again.
    if (m_boEnMuestra)
        return;
    m_boEnMuestra = true;
    EstadoUniversal& e = estado();
    Dimensiona_Rejilla();
    // The links and their buttons are cleared first, because only a stored document sets them
    // again and a new one must not keep those of the document shown before.
    m_origen.reset();
    m_destino.reset();
    m_finales->cmdOrigen->hide();
    m_finales->cmdDestino->hide();
    if (e.ID_Actual >= 0) {
        const almacen::Carga c =
            almacen::carga(tipo(), e.Corrector, e.Ano_Actual, e.documento.serie, e.ID_Actual);
        if (!c.resultado)
            ui::dialogos().mensaje(c.resultado.completo(), ui::Icono::Error);
        if (c.encontrado) {
            muestraAlmacenado(c);
            m_boEnMuestra = false;
            return;
        }
        // Not stored (or unreadable): a new document under that number, so
        // a later save adds it instead of overwriting anything.
        e.ID_Actual = -1;
    }
    muestraNuevo();
    m_boEnMuestra = false;
}

void frmUniversal::muestraNuevo() {
    EstadoUniversal& e = estado();
    e.vaciaParaNuevo();
    e.ID_Actual = -1;
    m_lineas->reinicia();
    CabeceraUniversal* c = m_cabecera;
    // A number already in the box is kept, which is how restore, or a number that is not stored,
    // ends in a new document under that number. With an empty box and 41 as the last number used,
    // the new one is 42.
    if (c->txtNumero->text().isEmpty())
        c->txtNumero->setText(QString::number(contadores::ultimoNumero(e.Nombre_Form, e.documento.serie) + 1));
    // Read again from the box, because a box that already held the number raised no change. The
    // text form on the next line is built from this value.
    e.documento.numero = vb::LeeNumeroDocumento(c->txtNumero->text()).value_or(0);
    c->txtNumText->setText(almacen::nuevo(tipo(), e.Corrector, e.documento.serie, e.documento.numero).numeroTexto);
    c->txtCProv->clear();
    c->txtFecha->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    if (tipo() != Tipo::Ticket) {
        c->cmbClientes->setEditText(QString());
    } else if (const QString serie = series::serieDefecto(); tickets::aseguraClienteDefecto(serie)) {
        if (const std::optional<QString> cliente = tickets::AjustesSerie::leeFicheros(serie).cliente)
            c->cmbClientes->setEditText(*cliente);
    }
    FinalesUniversal* f = m_finales;
    f->txtFPago->setEditText(QString());
    f->txtCCC->clear();
    f->txtObservaciones->clear();
    f->chCobro->setChecked(false);
    f->chCobro->setEnabled(true);  // no schedule: ticked by hand
    f->fijaTasas(Basico::Tipos_Impuestos[1], Basico::Tipos_Impuestos[2], Basico::Retencion_IRPF);
    // Taken back from the boxes and not from the settings, so a tax whose row is hidden counts as
    // 0 in the totals worked out next.
    e.documento.porcIva = f->porcIva();
    e.documento.porcRecargo = f->porcRecargo();
    e.documento.porcRetencion = f->porcRetencion();
    Actualiza_Final();
    f->butRestaurar->show();
    f->butEliminar->hide();
    f->Command2->hide();
    f->Command9->setVisible(tipo() == Tipo::Reps);
    m_lineas->Oculta_Serie_Articulo();
    muestraCobro(f->chCobro, e, tipo(), false);
    // A box whose text did not change raised no change: the document
    // takes what the boxes show.
    Documento& d = e.documento;
    d.fecha = c->txtFecha->text();
    d.numeroTexto = c->txtNumText->text();
    d.tercero.Nombre = c->cmbClientes->currentText();
    e.Cliente_Entrada.clear();
    // The snapshot hayTecleado() compares with. It is taken once the boxes and fields have
    // settled; taken earlier, a document nobody touched would count as typed.
    e.mostrado = e.documento;
    c->cmbClientes->setFocus();
}

void frmUniversal::muestraAlmacenado(const almacen::Carga& carga) {
    EstadoUniversal& e = estado();
    e.documento = carga.doc;
    e.ID_Actual = carga.ID_Actual;
    const Documento d = carga.doc;  // the boxes write into e.documento as they are filled
    m_lineas->reinicia();
    CabeceraUniversal* c = m_cabecera;
    c->txtNumero->setText(QString::number(d.numero));
    c->txtNumText->setText(d.numeroTexto);
    c->txtFecha->setText(d.fecha);
    c->txtCProv->setText(d.codigoProveedor);
    c->cmbClientes->setEditText(d.tercero.Nombre);
    FinalesUniversal* f = m_finales;
    f->txtFPago->setEditText(d.formaPago);
    f->txtCCC->setText(d.cuenta);
    f->txtObservaciones->setText(d.observaciones);
    f->chCobro->setChecked(d.cobrado);
    // With maturities or collections the schedule says whether it is
    // collected, as the payments dialog leaves it; otherwise it is ticked by hand.
    f->chCobro->setEnabled(d.calendario.vencimientos.isEmpty() && d.calendario.cobros.isEmpty());
    f->fijaTasas(d.porcIva, d.porcRecargo, d.porcRetencion);
    // Put back after the boxes are filled: whatever they wrote on the way, such as the 0 of a
    // hidden rate row, gives way to the stored values before the totals are worked out.
    e.documento = d;
    Actualiza_Final();
    f->butRestaurar->hide();
    f->butEliminar->show();
    f->Command9->setVisible(tipo() == Tipo::Reps);
    const bool pasado = enlaces::pasado(d.Envio);
    // Passing to another kind is offered only while the document has not been passed on yet.
    f->Command2->setVisible(!pasado);
    muestraCobro(f->chCobro, e, tipo(), pasado);
    m_destino = carga.destino;
    m_origen = carga.origen;
    if (m_destino) {
        const enlaces::Boton b = enlaces::botonDestino(*m_destino);
        f->cmdDestino->setText(b.rotulo);
        f->cmdDestino->setToolTip(b.ayuda);
        f->cmdDestino->show();
    }
    if (m_origen) {
        const enlaces::Boton b = enlaces::botonOrigen(*m_origen);
        f->cmdOrigen->setText(b.rotulo);
        f->cmdOrigen->setToolTip(b.ayuda);
        f->cmdOrigen->show();
    }
    e.Cliente_Entrada = d.tercero.Nombre;
    // Taken after the totals are worked out again, so that a recalculated figure is not mistaken
    // for something the user typed.
    e.mostrado = e.documento;
    c->cmbClientes->setFocus();
}

bool frmUniversal::hayTecleado() const {
    const EstadoUniversal& e = estado();
    // Text waiting in the entry row's code or concept box is not yet a line of the document, so
    // the comparison would miss it and it is checked separately.
    return aceptacion::hayTecleado(e.mostrado, e.documento) || !m_lineas->cmbCodigo->text().isEmpty() ||
           !m_lineas->cmbConcepto->text().isEmpty();
}

bool frmUniversal::puedeCerrar() const {
    // The question is put only when something was typed; otherwise the answer is true without any
    // message.
    return !hayTecleado() ||
           ui::dialogos().preguntaNo(aceptacion::kPreguntaSalir, ui::kTituloAtencion, ui::Icono::Aviso);
}

void frmUniversal::Salir() {
    if (!puedeCerrar())
        return;
    // Marks the question as answered before the close, so closeEvent() does not ask a second time.
    m_cierreDecidido = true;
    ui::cierra(this);
}

void frmUniversal::closeEvent(QCloseEvent* e) {
    // The frame's close box, and the main window closing its windows, ask
    // as Esc does; a close already decided does not ask again.
    if (!m_cierreDecidido && !puedeCerrar()) {
        // An ignored close event keeps the window open with its document untouched.
        e->ignore();
        return;
    }
    m_cierreDecidido = true;
    QWidget::closeEvent(e);
}
