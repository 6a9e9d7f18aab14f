#include "workshop/agenda/frmAgenda.h"

#include "core/basico/estado.h"
#include "core/basico/filas.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmCalendar.h"
#include "core/principal/asistente.h"
#include "documents/ventana/cabecera_universal.h"
#include "documents/localizador/frmLoc.h"
#include "documents/ventana/frmUniversal.h"
#include "masters/clientes/frmClientes.h"
#include "masters/clientes/frmLocClientes.h"
#include "masters/tecnicos/frmLocVendedores.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/vb/fechas.h"
#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/actualiza_taller.h"
#include "workshop/agenda/frmCitas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>
#include <functional>
#include <utility>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPointer<frmAgenda> s_agendaAbierta;

const QString kSeparador = QStringLiteral("--------------");

// The document kinds of the shortcut list: code and stock sign.
struct TipoAtajo {
    const char* texto;
    const char* codigo;
    int signo;
};
constexpr TipoAtajo kTiposAtajo[] = {
    {"Reparación", "Reps", 1},     {"Factura", "Fact", 1},        {"Presupuesto", "Pres", 0},
    {"Ticket o Fact.Simp.", "Ticket", 1}, {"Albarán o nota de entrega", "Alb", 1}, {"Recibo", "Rec", 0},
    {"Pedido", "Ped", 0},           {"Albarán de compra", "ACompra", -1}, {"Factura de compra", "Compras", -1},
};

const TipoAtajo* tipoAtajo(const QString& texto) {
    for (const TipoAtajo& t : kTiposAtajo)
        if (texto == QString::fromUtf8(t.texto))
            return &t;
    return nullptr;
}

QPushButton* botonAgenda(QWidget* padre, const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

template <typename Lista = QComboBox> Lista* listaAgenda(QWidget* padre, const QString& nombre) {
    auto* c = new Lista(padre);
    c->setObjectName(nombre);
    c->setFont(aspectoDialogo::verdana());
    c->setMinimumWidth(3495 / 15);
    return c;
}

// A list whose names are read when it is first opened, typed into or
// scrolled, not when the window opens: the clients of a shop run to
// thousands, and most openings of the agenda never look at them.
class ListaBajoDemanda : public QComboBox {
public:
    using QComboBox::QComboBox;
    // What fills it; run once, then again only after marcaPendiente().
    std::function<void()> rellena;
    void marcaPendiente() { m_pendiente = true; }
    void rellenaSiFalta() {
        if (!m_pendiente || !rellena)
            return;
        m_pendiente = false;
        rellena();
    }
    void showPopup() override {
        rellenaSiFalta();
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        rellenaSiFalta();
        QComboBox::keyPressEvent(e);
    }
    void wheelEvent(QWheelEvent* e) override {
        rellenaSiFalta();
        QComboBox::wheelEvent(e);
    }

private:
    bool m_pendiente = false;
};

// Verdana 9.75 pt, the grids' letter, measures the weekly pieces of a name.
int anchoEnAgenda(const QString& t) {
    static const QFont f(QStringLiteral("Verdana"), 10);
    return QFontMetrics(f).horizontalAdvance(t) * 15 + 60;  // twips, with the border
}

void rellenaListaAgenda(QComboBox* c, const QString& tabla) {
    const QString antes = c->currentText();
    c->clear();
    c->addItem(QString());
    c->addItems(agenda::nombresDe(tabla));
    const int i = c->findText(antes);
    c->setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

// The day's two grids and the week's, each opening the slot clicked twice.
QHBoxLayout* frmAgenda::montaRejillas() {
    for (int i = 0; i < 2; ++i) {
        m_dia[i] = new Rejilla(this);
        m_dia[i]->setObjectName(QStringLiteral("Grid%1").arg(i + 1));
    }
    m_semana = new Rejilla(this);
    m_semana->setObjectName(QStringLiteral("Grid3"));
    for (Rejilla* r : {m_dia[0], m_dia[1], m_semana})
        r->installEventFilter(this);
    auto* rejillas = new QHBoxLayout;
    rejillas->addWidget(m_dia[0]);
    rejillas->addWidget(m_dia[1]);
    rejillas->addWidget(m_semana);

    for (Rejilla* r : {m_dia[0], m_dia[1], m_semana}) {
        connect(r, &Rejilla::clic, this, [this, r] { m_actual = r; });
        connect(r, &Rejilla::dobleClic, this, [this, r] {
            m_actual = r;
            if (r == m_semana) {
                // The date moves to the clicked day without a refill.
                const QString cabecera = r->TextMatrix(0, r->Col());
                if (const qsizetype guion = cabecera.indexOf(u'-'); guion >= 0) {
                    m_refrescar = false;
                    m_fecha->setText(cabecera.mid(guion + 1));
                    m_refrescar = true;
                }
            }
            Abre_Franja();
        });
    }
    return rejillas;
}

// Help, the start-up box and the buttons.
QGridLayout* frmAgenda::montaPie() {
    auto* ayuda1 = new QLabel(QStringLiteral("- Para DAR UNA CITA haga doble click sobre la franja de la agenda donde desea "
                                             "asignarla, o pulse el botón 'Dar cita'."),
                              this);
    auto* ayuda3 = new QLabel(QStringLiteral("- Para CONSULTAR UNA CITA, modificarla o eliminarla, haga doble click sobre la "
                                             "misma, o selecciónela y luego pulse el botón 'Consultar cita'."),
                              this);
    for (QLabel* l : {ayuda1, ayuda3}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("background: white; color: black;"));
    }
    m_alIniciar = new QCheckBox(QStringLiteral("&Mostrar la agenda al iniciar el programa"), this);
    m_alIniciar->setObjectName(QStringLiteral("chMostrar"));
    auto* locClientes = botonAgenda(this, QStringLiteral("Localizar clientes"), QStringLiteral("Picture3"));
    auto* altaClientes = botonAgenda(this, QStringLiteral("Alta de clientes"), QStringLiteral("Command9"));
    auto* consultar = botonAgenda(this, QStringLiteral("Consultar cita"), QStringLiteral("Command1"));
    auto* dar = botonAgenda(this, QStringLiteral("Dar cita"), QStringLiteral("Command8"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command7"));
    auto* abajo = new QGridLayout;
    abajo->addWidget(ayuda1, 0, 0);
    abajo->addWidget(ayuda3, 1, 0);
    abajo->addWidget(m_alIniciar, 2, 0);
    abajo->setColumnStretch(0, 1);
    abajo->addWidget(locClientes, 0, 1);
    abajo->addWidget(altaClientes, 0, 2);
    abajo->addWidget(consultar, 0, 3);
    abajo->addWidget(dar, 0, 4);
    abajo->addWidget(salir, 1, 4);

    connect(consultar, &QPushButton::clicked, this, &frmAgenda::Consultar_Cita);
    connect(dar, &QPushButton::clicked, this, &frmAgenda::Dar_Cita);
    connect(locClientes, &QPushButton::clicked, this, &frmAgenda::Localizar_Clientes);
    connect(altaClientes, &QPushButton::clicked, this, &frmAgenda::Alta_Clientes);
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    return abajo;
}

frmAgenda::frmAgenda(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmAgenda"));
    setWindowTitle(QStringLiteral("Agenda"));
    aspectoDialogo::marcoFijo(this, Qt::Window);
    aspectoDialogo::fondoAzulVioleta(this);
    s_agendaAbierta = this;

    // The date, view and filters.
    m_fecha = new QLineEdit(this);
    m_fecha->setObjectName(QStringLiteral("txtFecha"));
    m_fecha->setFont(aspectoDialogo::verdana());
    // Wide enough for a whole date in the face it is drawn with.
    m_fecha->setFixedWidth(std::max(1455 / 15, m_fecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                                                   2 * m_fecha->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8));
    auto* antes = botonAgenda(this, QStringLiteral("▼"), QStringLiteral("Picture4"));
    auto* despues = botonAgenda(this, QStringLiteral("▲"), QStringLiteral("Picture5"));
    auto* calendario = botonAgenda(this, QStringLiteral("..."), QStringLiteral("Picture6"));
    // Small buttons, as the pictures they stand for: a push button's least
    // width would push the date box under them.
    const auto estrecho = [](QPushButton* b) {
        b->setFixedWidth(std::max(28, b->fontMetrics().horizontalAdvance(b->text()) + 16));
    };
    for (QPushButton* b : {antes, despues, calendario})
        estrecho(b);
    calendario->setToolTip(QStringLiteral("Insertar Fecha"));
    m_vista = listaAgenda(this, QStringLiteral("cmbVista"));
    m_vista->addItems({QStringLiteral("Diaria"), QStringLiteral("Semanal")});
    m_tecnico = listaAgenda(this, QStringLiteral("cmbTecnico"));
    m_cliente = listaAgenda<ListaBajoDemanda>(this, QStringLiteral("cmbCliente"));
    // Its names size nothing: the box keeps its width.
    m_cliente->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    static_cast<ListaBajoDemanda*>(m_cliente)->rellena = [this] {
        const bool r = m_refrescar, f = m_filtrar;
        m_refrescar = m_filtrar = false;
        rellenaListaAgenda(m_cliente, QStringLiteral("Clientes"));
        m_refrescar = r;
        m_filtrar = f;
    };
    m_locTecnico = botonAgenda(this, QStringLiteral("..."), QStringLiteral("Command4"));
    m_locTecnico->setToolTip(QStringLiteral("Localizar técnicos"));
    auto* locCliente = botonAgenda(this, QStringLiteral("..."), QStringLiteral("Command3"));
    locCliente->setToolTip(QStringLiteral("Localizar clientes"));
    // So are the locators' buttons, or with the technician's row shown the
    // row no longer fits a 1024 px screen and the boxes run under them.
    for (QPushButton* b : {m_locTecnico, locCliente})
        estrecho(b);
    auto etiqueta = [this](const QString& t, QWidget* socio) {
        auto* l = new QLabel(t, this);
        l->setFont(aspectoDialogo::tahomaNegrita());
        l->setBuddy(socio);
        return l;
    };
    m_etiquetaTecnico = etiqueta(QStringLiteral("&Dependiente:"), m_tecnico);
    m_documento = listaAgenda(this, QStringLiteral("cmbDocumento"));
    auto* localizar = botonAgenda(this, QStringLiteral("Localizar"), QStringLiteral("command10"));
    auto* nuevo = botonAgenda(this, QStringLiteral("Nuevo"), QStringLiteral("command6"));

    auto* arriba = new QGridLayout;
    auto* flechas = new QVBoxLayout;
    flechas->setSpacing(0);
    flechas->addWidget(despues);
    flechas->addWidget(antes);
    arriba->addWidget(etiqueta(QStringLiteral("&Fecha:"), m_fecha), 0, 0);
    auto* cajaFecha = new QHBoxLayout;
    cajaFecha->addLayout(flechas);
    cajaFecha->addWidget(m_fecha);
    cajaFecha->addWidget(calendario);
    arriba->addLayout(cajaFecha, 0, 1);
    arriba->addWidget(etiqueta(QStringLiteral("&Vista:"), m_vista), 1, 0);
    arriba->addWidget(m_vista, 1, 1);
    arriba->addWidget(m_etiquetaTecnico, 0, 2);
    arriba->addWidget(m_tecnico, 0, 3);
    arriba->addWidget(m_locTecnico, 0, 4);
    arriba->addWidget(etiqueta(QStringLiteral("&Cliente:"), m_cliente), 1, 2);
    arriba->addWidget(m_cliente, 1, 3);
    arriba->addWidget(locCliente, 1, 4);
    arriba->setColumnStretch(5, 1);
    arriba->addWidget(etiqueta(QStringLiteral("&Documento:"), m_documento), 0, 6);
    arriba->addWidget(m_documento, 0, 7, 1, 2);
    arriba->addWidget(localizar, 1, 7);
    arriba->addWidget(nuevo, 1, 8);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(montaRejillas(), 1);
    todo->addLayout(montaPie());

    // The views follow every key typed in the date; a warning about the
    // date waits until the date is accepted (Enter, leaving the box), so
    // that it neither takes the keys still being typed nor comes back at
    // each one.
    connect(m_fecha, &QLineEdit::textChanged, this, [this] {
        refresca();
        if (!m_fecha->hasFocus()) avisa();
    });
    connect(m_fecha, &QLineEdit::editingFinished, this, &frmAgenda::avisa);
    connect(antes, &QPushButton::clicked, this, &frmAgenda::Anterior);
    connect(despues, &QPushButton::clicked, this, &frmAgenda::Siguiente);
    connect(calendario, &QPushButton::clicked, this, [this] {
        m_fecha->setText(frmCalendar::Devuelve_Fecha(m_fecha->text()));
        Muestra();
    });
    connect(m_vista, &QComboBox::currentIndexChanged, this, [this] { cambiaVista(); });
    connect(m_tecnico, &QComboBox::activated, this, [this] { eligeFiltro(true); });
    connect(m_cliente, &QComboBox::activated, this, [this] { eligeFiltro(false); });
    connect(nuevo, &QPushButton::clicked, this, &frmAgenda::Nuevo_Documento);
    connect(localizar, &QPushButton::clicked, this, &frmAgenda::Localizar_Documento);
    connect(locCliente, &QPushButton::clicked, this,
            [this] { (void)frmLocClientes::Entrar(QStringLiteral("Nombre"), kMisionCliente, this); });
    connect(m_locTecnico, &QPushButton::clicked, this, [this] { (void)frmLocVendedores::Entrar(kMisionTecnico, this); });
}

frmAgenda::~frmAgenda() {
    // The date box loses the focus while the window is taken down, and its
    // editingFinished must not reach a window already half destroyed.
    disconnect(m_fecha, nullptr, this, nullptr);
}

frmAgenda* frmAgenda::abierta() { return s_agendaAbierta; }

Rejilla* frmAgenda::rejilla(int n) const { return n == 3 ? m_semana : m_dia[n - 1]; }

const agenda::Celda& frmAgenda::celdaSemanal(int fila, int columna) const {
    static const agenda::Celda libre;
    if (fila < 1 || fila > 96 || columna < 1 || columna > 7)
        return libre;
    return m_vistaSemanal.dias[size_t(columna - 1)][fila - 1];
}

void frmAgenda::Actualiza_Agenda() { taller::Actualiza_Agenda(); }

void frmAgenda::Entrar() {
    frmAgenda& w = ui::ventana<frmAgenda>();
    w.m_refrescar = false;
    w.m_filtrar = false;
    // Shown and sized first: the grids' columns and first rows follow the
    // size the window takes in the main window.
    w.show();
    if (QWidget* marco = w.parentWidget(); marco && ui::areaMdi()) {
        marco->move(0, 0);
        marco->resize(std::max(ui::areaMdi()->width(), 12675 / 15), std::max(ui::areaMdi()->height(), 6735 / 15));
    }
    if (w.layout())
        w.layout()->activate();
    w.m_vista->setCurrentIndex(1);
    if (w.layout())
        w.layout()->activate();
    w.configuraRejillas();
    w.Rellena_Tecnicos();
    w.Rellena_Clientes();
    w.rellenaDocumentos();
    w.m_tecnico->setCurrentIndex(0);
    w.m_fecha->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    const agenda::AjustesAgenda a = agenda::AjustesAgenda::lee();
    if (!a.aviso.isEmpty())
        ui::dialogos().mensaje(a.aviso, ui::Icono::Aviso);
    w.aplicaAjustes(a);
    w.m_refrescar = true;
    w.Muestra();
    w.m_filtrar = true;
    if (!a.existe)
        w.m_alIniciar->setChecked(true);
    w.raise();
    w.activateWindow();
}

void frmAgenda::cabeceraRejilla(Rejilla* r) {
    if (r == m_semana) {
        // The hours, then the seven days sharing the rest, never narrower
        // than their dates; the days' titles come with the week shown
        // (pintaSemanal) and stay.
        int ancho = std::max(600, qRound((r->width() * 15 - 400 - 750) / 7.0));
        for (int c = 1; c < r->Cols(); ++c)
            ancho = std::max(ancho, r->anchoNecesario(c, true));
        QList<grid::Columna> columnas{{QString(), 750, Rejilla::IzquierdaCentro}};
        for (int c = 1; c <= 7; ++c)
            columnas.append({r->TextMatrix(0, c), ancho, Rejilla::IzquierdaCentro});
        grid::cabecera(*r, columnas, 97);
        if (r->ColWidth(1) != m_anchoPartido)
            parteSemana();
        return;
    }
    // The hours, the appointments across the rest, the order's key hidden.
    grid::cabecera(*r,
                   {{QString(), 1200},
                    {r == m_dia[0] ? QStringLiteral("Citas de la mañana") : QStringLiteral("Citas de la tarde"),
                     std::max(300, r->width() * 15 - 1500), Rejilla::CentroArriba},
                    {QString(), 0}},
                   97);
}

bool frmAgenda::eventFilter(QObject* objeto, QEvent* evento) {
    // The columns follow the grid's width: a grid first shown, or the
    // window resized, is laid out to the room it has.
    if (evento->type() == QEvent::Resize)
        for (Rejilla* r : {m_dia[0], m_dia[1], m_semana})
            if (objeto == r && r->Cols() > 0)
                cabeceraRejilla(r);
    return QWidget::eventFilter(objeto, evento);
}

void frmAgenda::configuraRejillas() {
    const QTime ahora = QTime::currentTime();
    bool elegida = false;
    for (int g = 0; g < 2; ++g) {
        Rejilla* r = m_dia[g];
        r->setRedraw(false);
        cabeceraRejilla(r);
        for (int f = 1; f <= 96; ++f) {
            const QString etiqueta = agenda::etiquetaDiaria(g + 1, f);
            r->setTextMatrix(f, 0, etiqueta);
            // The first row later than now is the first one shown.
            if (!elegida && etiqueta.left(2) + etiqueta.mid(3, 2) > ahora.toString(QStringLiteral("HHmm"))) {
                (void)r->setTopRow(f);
                elegida = true;
            }
        }
        r->setRedraw(true);
    }
    Rejilla* s = m_semana;
    s->setRedraw(false);
    cabeceraRejilla(s);
    // The hour stands once for its four quarters (the grid merges no cells).
    for (int f = 1; f <= 96; ++f)
        s->setTextMatrix(f, 0, (f - 1) % 4 == 0 ? QStringLiteral("%1:00").arg((f - 1) / 4) : QString());
    (void)s->setTopRow(33);
    s->setRedraw(true);
}

void frmAgenda::Rellena_Tecnicos() {
    const bool r = m_refrescar, f = m_filtrar;
    m_refrescar = m_filtrar = false;
    rellenaListaAgenda(m_tecnico, QStringLiteral("Vendedores"));
    const bool hay = m_tecnico->count() > 1;
    m_tecnico->setVisible(hay);
    m_etiquetaTecnico->setVisible(hay);
    m_locTecnico->setVisible(hay);
    m_refrescar = r;
    m_filtrar = f;
}

void frmAgenda::Rellena_Clientes() {
    // Read again when next looked at; until then it offers no client (the
    // filter shows every one) or the one chosen.
    auto* lista = static_cast<ListaBajoDemanda*>(m_cliente);
    if (lista->count() == 0)
        lista->addItem(QString());
    lista->marcaPendiente();
}

QComboBox* frmAgenda::cliente() const {
    static_cast<ListaBajoDemanda*>(m_cliente)->rellenaSiFalta();
    return m_cliente;
}

void frmAgenda::rellenaDocumentos() {
    m_documento->clear();
    const bool ventas = frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Ventas);
    const bool compras = frmVendedores::Tiene_Permiso(Basico::Perfil_Actual, frmVendedores::Permiso_Compras);
    if (ventas) {
        for (int i = 0; i < 6; ++i)
            m_documento->addItem(QString::fromUtf8(kTiposAtajo[i].texto));
        m_documento->setCurrentIndex(0);
        if (compras)
            m_documento->addItem(kSeparador);
    }
    if (compras) {
        for (int i = 6; i < 9; ++i)
            m_documento->addItem(QString::fromUtf8(kTiposAtajo[i].texto));
        if (!ventas)
            m_documento->setCurrentIndex(2);
    }
}

void frmAgenda::aplicaAjustes(const agenda::AjustesAgenda& a) {
    if (!a.existe)
        return;
    if (const int i = m_tecnico->findText(a.tecnico); i >= 0)
        m_tecnico->setCurrentIndex(i);
    if (const int i = m_vista->findText(a.vista); i >= 0)
        m_vista->setCurrentIndex(i);
    if (a.filaManana >= 1 && a.filaManana < 97)
        (void)m_dia[0]->setTopRow(a.filaManana);
    if (a.filaTarde >= 1 && a.filaTarde < 97)
        (void)m_dia[1]->setTopRow(a.filaTarde);
    if (a.filaSemana >= 1 && a.filaSemana < 97)
        (void)m_semana->setTopRow(a.filaSemana);
    m_alIniciar->setChecked(a.alIniciar);
}

void frmAgenda::grabaAjustes() {
    agenda::AjustesAgenda a;
    a.tecnico = m_tecnico->currentText();
    a.vista = m_vista->currentText();
    a.filaManana = m_dia[0]->TopRow();
    a.filaTarde = m_dia[1]->TopRow();
    a.filaSemana = m_semana->TopRow();
    a.alIniciar = m_alIniciar->isChecked();
    // A data folder that cannot be written keeps the old file; nothing to say.
    (void)a.graba();
}

void frmAgenda::closeEvent(QCloseEvent* e) {
    grabaAjustes();
    QWidget::closeEvent(e);
}

void frmAgenda::cambiaVista() {
    const bool diaria = m_vista->currentIndex() == 0;
    m_dia[0]->setVisible(diaria);
    m_dia[1]->setVisible(diaria);
    m_semana->setVisible(!diaria);
}

void frmAgenda::eligeFiltro(bool esTecnico) {
    if (!m_filtrar)
        return;
    m_filtrar = false;
    (esTecnico ? m_cliente : m_tecnico)->setCurrentIndex(0);
    Muestra();
    m_filtrar = true;
}

// Typed as the period windows take a date: "1/2/2026" and "01/02/26" too.
QDate frmAgenda::fechaMostrada() const { return vb::FechaTecleada(m_fecha->text()).value_or(QDate()); }

void frmAgenda::Muestra() {
    refresca();
    avisa();
}

void frmAgenda::refresca() {
    if (!m_refrescar)
        return;
    m_refrescar = false;
    const QDate dia = fechaMostrada();
    QString aviso;
    // A date box without a valid date leaves both views as they are.
    if (dia.isValid()) {
        QList<agenda::CitaDelDia> citas;
        if (db::Resultado r = agenda::citasDelDia(dia, m_tecnico->currentText(), m_cliente->currentText(), &citas); !r)
            aviso = r.texto;
        m_vistaDiaria = agenda::componeDiaria(dia.year(), citas);
        pintaDiaria(m_vistaDiaria);
        std::array<QList<agenda::CitaDelDia>, 7> semana;
        const QDate lunes = agenda::lunesDe(dia);
        if (db::Resultado r = agenda::leeSemana(lunes, m_tecnico->currentText(), m_cliente->currentText(), &semana);
            !r && aviso.isEmpty())
            aviso = r.texto;
        m_lunes = lunes;
        m_citasSemana = std::move(semana);
        m_anchoPartido = -1;
        parteSemana();
    }
    m_refrescar = true;
    m_aviso = aviso;
    m_avisoDia = dia;
    if (aviso.isEmpty()) m_avisadoDia = QDate();
}

void frmAgenda::avisa() {
    if (m_aviso.isEmpty() || (m_avisadoDia.isValid() && m_avisadoDia == m_avisoDia)) return;
    m_avisadoDia = m_avisoDia;
    const QString aviso = std::exchange(m_aviso, QString());
    ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
}

void frmAgenda::pintaDiaria(const agenda::VistaDiaria& v) {
    for (int g = 0; g < 2; ++g) {
        Rejilla* r = m_dia[g];
        const QVector<agenda::Celda>& celdas = g == 0 ? v.manana : v.tarde;
        const int fila = r->Row(), col = r->Col();
        r->setRedraw(false);
        for (int f = 1; f <= 96; ++f) {
            const agenda::Celda& c = celdas[f - 1];
            r->setTextMatrix(f, 1, c.texto);
            r->setTextMatrix(f, 2, c.id > 0 ? QString::number(c.id) : QString());
            (void)r->setRow(f);
            (void)r->setCol(1);
            r->setCellBackColor(c.color);
        }
        (void)r->setRow(fila);
        (void)r->setCol(col);
        r->setRedraw(true);
    }
}

void frmAgenda::parteSemana() {
    if (m_partiendo || !m_lunes.isValid())
        return;
    m_partiendo = true;
    // Painting lays the days out to their new dates, which may change the
    // width again: split until the names fit the width they are shown at.
    for (int vez = 0; vez < 3 && m_semana->ColWidth(1) != m_anchoPartido; ++vez) {
        m_anchoPartido = m_semana->ColWidth(1);
        m_vistaSemanal = agenda::componeSemanal(m_lunes, m_citasSemana, m_anchoPartido, anchoEnAgenda);
        pintaSemanal(m_vistaSemanal);
    }
    m_partiendo = false;
}

void frmAgenda::pintaSemanal(const agenda::VistaSemanal& v) {
    Rejilla* r = m_semana;
    const int fila = r->Row(), col = r->Col();
    r->setRedraw(false);
    for (int d = 0; d < 7; ++d) {
        r->setTextMatrix(0, d + 1, v.cabeceras[size_t(d)]);
        for (int f = 1; f <= 96; ++f) {
            const agenda::Celda& c = v.dias[size_t(d)][f - 1];
            r->setTextMatrix(f, d + 1, c.texto);
            (void)r->setRow(f);
            (void)r->setCol(d + 1);
            r->setCellBackColor(c.color);
        }
    }
    cabeceraRejilla(r);  // the days' widths to their new dates
    (void)r->setRow(fila);
    (void)r->setCol(col);
    r->setRedraw(true);
}

void frmAgenda::Abre_Franja() {
    if (!m_actual)
        return;
    const QString fecha = m_fecha->text();
    if (m_actual != m_semana) {
        const int g = m_actual == m_dia[0] ? 0 : 1;
        const int f = m_actual->Row();
        if (f < 1 || f > 96)
            return;
        const agenda::Celda& c = (g == 0 ? m_vistaDiaria.manana : m_vistaDiaria.tarde)[f - 1];
        if (c.id > 0)
            frmCitas::Entrar(c.id, c.ano, true);
        else
            frmCitas::Entrar4(-1, Basico::anoActual(), fecha, m_tecnico->currentText(), m_cliente->currentText(),
                              m_actual->TextMatrix(f, 0).trimmed(), true);
    } else {
        const int f = m_semana->Row(), col = m_semana->Col();
        const agenda::Celda& c = celdaSemanal(f, col);
        // The cell's own year: across New Year the other year's appointment.
        if (c.id > 0)
            frmCitas::Entrar(c.id, c.ano, true);
        else if (f >= 1 && f <= 96)
            frmCitas::Entrar4(-1, Basico::anoActual(), fecha, m_tecnico->currentText(), m_cliente->currentText(),
                              agenda::horaSemanal(f), true);
    }
    Muestra();
}

void frmAgenda::Consultar_Cita() {
    const bool libre = [this] {
        if (!m_actual)
            return true;
        if (m_actual == m_semana)
            return celdaSemanal(m_semana->Row(), m_semana->Col()).id <= 0;
        const int f = m_actual->Row();
        const QVector<agenda::Celda>& c = m_actual == m_dia[0] ? m_vistaDiaria.manana : m_vistaDiaria.tarde;
        return f < 1 || f > 96 || c[f - 1].color == agenda::kColorLibre;
    }();
    if (libre) {
        ui::dialogos().mensaje(QStringLiteral("Seleccione previamente, pinchando sobre la agenda, la cita a consultar."),
                               ui::Icono::Aviso);
        return;
    }
    Abre_Franja();
}

void frmAgenda::Dar_Cita() {
    const QDate d = fechaMostrada();
    frmCitas::Entrar4(-1, d.isValid() ? d.year() : 0, m_fecha->text(), m_tecnico->currentText(), m_cliente->currentText(),
                      QString(), true);
    Muestra();
}

void frmAgenda::Anterior() {
    const QDate d = fechaMostrada();
    if (d.isValid())
        m_fecha->setText(d.addDays(m_vista->currentIndex() == 0 ? -1 : -7).toString(QStringLiteral("dd/MM/yyyy")));
}

void frmAgenda::Siguiente() {
    const QDate d = fechaMostrada();
    if (d.isValid())
        m_fecha->setText(d.addDays(m_vista->currentIndex() == 0 ? 1 : 7).toString(QStringLiteral("dd/MM/yyyy")));
}

void frmAgenda::Nuevo_Documento() {
    const TipoAtajo* t = tipoAtajo(m_documento->currentText());
    if (!t) {
        ui::dialogos().mensaje(QStringLiteral("Seleccione el documento a crear."), ui::Icono::Aviso);
        return;
    }
    const QString codigo = QString::fromLatin1(t->codigo);
    if (codigo == QStringLiteral("Rec")) {
        // The receipt window lives in a later folder: the start-up
        // assistant's place for a new receipt with a client serves here too.
        if (const auto& nuevoRecibo = asistente::enganches().nuevoRecibo)
            nuevoRecibo(m_cliente->currentText());
        else
            ui::dialogos().mensaje(QStringLiteral("Los recibos todavía no están disponibles."), ui::Icono::Aviso);
        return;
    }
    const std::optional<documentos::Tipo> tipo = documentos::tipoDeCodigo(codigo);
    if (!tipo)
        return;
    // An open document with typed, unsaved changes asks first, as its own Esc does.
    frmUniversal* abierta = frmUniversal::Abre(*tipo);
    if (!abierta)
        return;
    frmUniversal& w = *abierta;
    if (codigo == QStringLiteral("Ticket")) {
        w.setWindowTitle(QStringLiteral("Tickets"));
        return;
    }
    w.setWindowTitle(QString::fromUtf8(t->texto));
    QComboBox* caja = w.cabecera().cmbClientes;
    if (caja && t->signo >= 0 && codigo != QStringLiteral("Ped") && !m_cliente->currentText().isEmpty()) {
        caja->setFocus();
        caja->setEditText(m_cliente->currentText());
        w.Fija_Datos_Cliente();
    }
}

void frmAgenda::Localizar_Documento() {
    if (!tipoAtajo(m_documento->currentText())) {
        ui::dialogos().mensaje(QStringLiteral("Seleccione el documento a localizar."), ui::Icono::Aviso);
        return;
    }
    const TipoAtajo* t = tipoAtajo(m_documento->currentText());
    const std::optional<documentos::Tipo> tipo = documentos::tipoDeCodigo(QString::fromLatin1(t->codigo));
    if (!tipo) {
        // Receipts have a locator of their own.
        aperturas::abre(QStringLiteral("mnuLocRecs"));
        return;
    }
    // Tickets open their own locator, without the agenda's client (a ticket
    // is rarely made out to one). Another kind's list text names the
    // document window and the locator; a client in the box is searched
    // for at once.
    if (*tipo == documentos::Tipo::Ticket) {
        (void)frmLoc::Entrar(*tipo, t->signo, QStringLiteral("Tickets"), QStringLiteral("Localización de Tickets"));
        return;
    }
    const QString texto = QString::fromUtf8(t->texto);
    (void)frmLoc::Entrar(*tipo, t->signo, texto, QStringLiteral("Localización de ") + texto, m_cliente->currentText());
}

void frmAgenda::Localizar_Clientes() { (void)frmLocClientes::Entrar(QStringLiteral("Nombre"), 0); }

void frmAgenda::Alta_Clientes() { frmClientes::Nuevo(); }

void frmAgenda::recibe(int mision, localizador::Via, const localizador::Eleccion& eleccion) {
    // The chosen name selected in its list, as if chosen there.
    QComboBox* c = mision == kMisionTecnico ? m_tecnico : cliente();
    const int i = c->findText(eleccion.texto(QStringLiteral("Nombre")));
    if (i < 0)
        return;
    c->setCurrentIndex(i);
    eligeFiltro(mision == kMisionTecnico);
}
