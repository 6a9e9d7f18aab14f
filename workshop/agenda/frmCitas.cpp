/*
 * Edits one workshop appointment in a two-tab dialog: create, change, delete, with a warning when
 * it overlaps another. Entrar() and Entrar4() load or blank the boxes through entra() and
 * Muestra(); deCajas() turns the boxes back into an agenda::Cita for saving and for comparison.
 * Unsaved typing is detected by comparing a text fingerprint of the boxes with m_huella, so code
 * that fills the boxes on purpose has to retake m_huella afterwards. Client name and phone appear
 * on both tabs and are mirrored by signals, which m_eventos can silence. Leaving a name or phone
 * box looks the client up in Ventas.mdb.
 */
#include "workshop/agenda/frmCitas.h"

#include "core/basico/conversiones.h"
#include "core/basico/filas.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/frmCalendar.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/fechas.h"
#include "workshop/agenda/calculos_agenda.h"
#include "workshop/agenda/frmAgenda.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Set by the constructor. QPointer turns null by itself when the window is destroyed, so abierta()
// cannot return a dangling pointer.
QPointer<frmCitas> s_citasAbierta;

// The page background and the head of the selected tab share this colour, which makes them look
// joined; the other head takes kFondoCita.
constexpr QRgb kFrenteCita = qRgb(128, 128, 255);
constexpr QRgb kFondoCita = qRgb(224, 224, 224);

// A maximo of 0 sets no limit of its own and leaves Qt's default length, as for the reason box.
QLineEdit* cajaCita(QWidget* padre, const QString& nombre, int maximo) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

// The length limit belongs to the inner line edit, which exists only in an editable combo;
// lineEdit() is null otherwise, hence the test on editable first.
QComboBox* comboCita(QWidget* padre, const QString& nombre, bool editable, int maximo = 0) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(editable);
    if (editable && maximo > 0)
        c->lineEdit()->setMaxLength(maximo);
    return c;
}

// Turns a stored time into the form the hour lists use: "0930" gives "09:30". It expects four
// digits and checks nothing.
QString horaConDosPuntos(const QString& hhmm) { return hhmm.left(2) + u':' + hhmm.mid(2, 2); }

}  // namespace

// Builds the widgets, fills the lists and connects the signals last, so the first filling sets off
// neither the mirroring between tabs nor the focus lookups.
frmCitas::frmCitas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmCitas"));
    setWindowTitle(QStringLiteral("Gestión de Citas"));
    aspectoDialogo::marcoFijo(this, Qt::Window);
    aspectoDialogo::fondoAzulVioleta(this);
    s_citasAbierta = this;

    m_tecnico = comboCita(this, QStringLiteral("cmbTecnico"), true, agenda::kMaxTecnico);
    m_fecha = cajaCita(this, QStringLiteral("txtFecha"), 10);
    auto* calendario = new QPushButton(QStringLiteral("..."), this);
    calendario->setObjectName(QStringLiteral("Picture6"));
    calendario->setToolTip(QStringLiteral("Insertar Fecha"));
    calendario->setAutoDefault(false);
    m_horaIni = comboCita(this, QStringLiteral("cmbHoraIni"), false);
    m_duracion = comboCita(this, QStringLiteral("cmbDuracion"), false);
    m_horaFin = comboCita(this, QStringLiteral("cmbHoraFin"), false);

    auto* cabecera = new QGridLayout;
    // The buddy is what makes an & letter in the label move the focus to its field.
    auto etiqueta = [this](const QString& t, QWidget* socio) {
        auto* l = new QLabel(t, this);
        l->setBuddy(socio);
        return l;
    };
    cabecera->addWidget(etiqueta(QStringLiteral("Fecha:"), m_fecha), 0, 0);
    auto* fecha = new QHBoxLayout;
    fecha->addWidget(m_fecha);
    fecha->addWidget(calendario);
    cabecera->addLayout(fecha, 0, 1);
    cabecera->addWidget(etiqueta(QStringLiteral("Hora inicio:"), m_horaIni), 0, 2);
    cabecera->addWidget(m_horaIni, 0, 3);
    cabecera->addWidget(etiqueta(QStringLiteral("Duración:"), m_duracion), 0, 4);
    cabecera->addWidget(m_duracion, 0, 5);
    cabecera->addWidget(etiqueta(QStringLiteral("Hora fin:"), m_horaFin), 0, 6);
    cabecera->addWidget(m_horaFin, 0, 7);

    // The two tabs: labels as heads over a stack of two pages.
    auto* cabezas = new QHBoxLayout;
    // A QLabel has no click signal, so the heads report mouse presses through eventFilter(). They
    // must fill their own background, or the palette colour set by Muestra_Pestana() would not be
    // painted.
    for (int i = 0; i < 2; ++i) {
        m_pestana[i] = new QLabel(i == 0 ? QStringLiteral("Datos básicos") : QStringLiteral("Datos cliente"), this);
        m_pestana[i]->setObjectName(QStringLiteral("Pestana%1").arg(i));
        m_pestana[i]->setAutoFillBackground(true);
        m_pestana[i]->setMargin(4);
        m_pestana[i]->installEventFilter(this);
        cabezas->addWidget(m_pestana[i]);
    }
    cabezas->addStretch();
    // The technician sits in the row of heads, outside the stack, and so stays visible whichever
    // tab is shown.
    cabezas->addWidget(etiqueta(QStringLiteral("&Responsable:"), m_tecnico));
    cabezas->addWidget(m_tecnico, 1);

    m_paginas = new QStackedWidget(this);
    auto* basicos = new QWidget(m_paginas);
    basicos->setObjectName(QStringLiteral("pctFrame0"));
    m_clienteB = comboCita(basicos, QStringLiteral("cmbClientesB"), true, agenda::kMaxNombre);
    m_telefonoB = cajaCita(basicos, QStringLiteral("txtTelefonoB"), 50);
    m_motivo = cajaCita(basicos, QStringLiteral("txtMotivo"), 0);
    auto* fb = new QFormLayout(basicos);
    fb->addRow(etiqueta(QStringLiteral("&Cliente:"), m_clienteB), m_clienteB);
    fb->addRow(etiqueta(QStringLiteral("Teléfono/s:"), m_telefonoB), m_telefonoB);
    fb->addRow(etiqueta(QStringLiteral("M&otivo cita:"), m_motivo), m_motivo);
    auto* cliente = new QWidget(m_paginas);
    cliente->setObjectName(QStringLiteral("pctFrame1"));
    m_cliente = comboCita(cliente, QStringLiteral("cmbClientes"), true, agenda::kMaxNombre);
    m_nif = cajaCita(cliente, QStringLiteral("txtNif"), 25);
    m_calle = cajaCita(cliente, QStringLiteral("txtCalle"), 100);
    m_poblacion = cajaCita(cliente, QStringLiteral("txtPoblacion"), 30);
    m_provincia = cajaCita(cliente, QStringLiteral("txtProvincia"), 30);
    m_cpostal = cajaCita(cliente, QStringLiteral("txtCPostal"), 10);
    m_tfno = cajaCita(cliente, QStringLiteral("txtTfno"), 25);
    auto* fc = new QFormLayout(cliente);
    fc->addRow(etiqueta(QStringLiteral("&Nombre:"), m_cliente), m_cliente);
    fc->addRow(etiqueta(QStringLiteral("CIF/NIF:"), m_nif), m_nif);
    fc->addRow(etiqueta(QStringLiteral("&Dirección:"), m_calle), m_calle);
    fc->addRow(etiqueta(QStringLiteral("Poblac&ión:"), m_poblacion), m_poblacion);
    fc->addRow(etiqueta(QStringLiteral("P&rovincia:"), m_provincia), m_provincia);
    fc->addRow(etiqueta(QStringLiteral("C&. Postal:"), m_cpostal), m_cpostal);
    fc->addRow(etiqueta(QStringLiteral("Teléfono:"), m_tfno), m_tfno);
    // The order of adding fixes the page numbers: 0 is the basic data and 1 the client data,
    // matching m_pestana and the calls to Muestra_Pestana().
    m_paginas->addWidget(basicos);
    m_paginas->addWidget(cliente);
    for (QWidget* p : {basicos, cliente}) {
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, QColor(kFrenteCita));
        p->setPalette(pal);
    }

    m_eliminar = aspectoDialogo::boton(this, aspectoDialogo::Dibujo::Salir, QStringLiteral("Eliminar"),
                                       QStringLiteral("Command2"));
    auto* ok = aspectoDialogo::aceptar(this, QStringLiteral("cmdOk"));
    auto* salir = aspectoDialogo::salir(this, QStringLiteral("Command5"));

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addLayout(cabezas);
    todo->addWidget(m_paginas);
    todo->addLayout(aspectoDialogo::filaBotones({m_eliminar, ok, salir}));

    rellenaListas();

    connect(calendario, &QPushButton::clicked, this,
            [this] { m_fecha->setText(frmCalendar::Devuelve_Fecha(m_fecha->text())); });
    // activated fires for the user's choices only, not for setCurrentIndex(). The three time lists
    // can therefore correct one another from code without calling back in a loop.
    connect(m_horaIni, &QComboBox::activated, this, [this] { Calcula_Hora_Fin(); });
    connect(m_duracion, &QComboBox::activated, this, [this] { Calcula_Hora_Fin(); });
    connect(m_horaFin, &QComboBox::activated, this, [this] { eligeFin(); });
    // The client name and the phone are the same in both tabs.
    auto espejo = [this](auto* origen, auto* destino) {
        if (!m_eventos)
            return;
        m_eventos = false;
        destino->setEditText(origen->currentText());
        m_eventos = true;
    };
    connect(m_clienteB, &QComboBox::editTextChanged, this, [this, espejo] { espejo(m_clienteB, m_cliente); });
    connect(m_cliente, &QComboBox::editTextChanged, this, [this, espejo] { espejo(m_cliente, m_clienteB); });
    // Here the comparison of texts stops the echo: once both boxes hold the same phone, the
    // returning signal finds nothing to copy.
    connect(m_telefonoB, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_eventos && m_tfno->text() != t)
            m_tfno->setText(t);
    });
    connect(m_tfno, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_eventos && m_telefonoB->text() != t)
            m_telefonoB->setText(t);
    });
    // These four report focus changes to eventFilter(), which remembers the name on entry and
    // starts the lookups on exit. An editable combo receives the focus itself, not its inner line
    // edit, so watching the combo is enough.
    for (QWidget* w : {static_cast<QWidget*>(m_clienteB), static_cast<QWidget*>(m_cliente),
                       static_cast<QWidget*>(m_telefonoB), static_cast<QWidget*>(m_tfno)})
        w->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &frmCitas::Graba_Cita);
    connect(m_eliminar, &QPushButton::clicked, this, &frmCitas::Elimina_Cita);
    connect(salir, &QPushButton::clicked, this, [this] { teclaCerrar(); });
}

frmCitas* frmCitas::abierta() { return s_citasAbierta; }

// Selects the entry equal to texto, case included. When there is none it returns false and leaves
// the current choice as it was, so a caller that needs an empty list must clear it itself.
bool frmCitas::fija(QComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    if (i >= 0)
        lista->setCurrentIndex(i);
    return i >= 0;
}

// Reloads every list and puts the times at 12:00 for 1h. Qt selects the first item when an empty
// combo is filled, so the name boxes briefly show the first technician and client; Muestra() has
// to run afterwards to replace them.
void frmCitas::rellenaListas() {
    m_horaIni->clear();
    m_horaFin->clear();
    m_horaIni->addItems(agenda::horasDelDia());
    m_horaFin->addItems(agenda::horasDelDia());
    m_duracion->clear();
    m_duracion->addItems(agenda::duraciones());
    fija(m_horaIni, QStringLiteral("12:00"));
    fija(m_duracion, QStringLiteral("1h"));
    Calcula_Hora_Fin();
    m_tecnico->clear();
    m_tecnico->addItems(agenda::nombresDe(QStringLiteral("Vendedores")));
    const QStringList clientes = agenda::nombresDe(QStringLiteral("Clientes"));
    m_clienteB->clear();
    m_cliente->clear();
    m_clienteB->addItems(clientes);
    m_cliente->addItems(clientes);
}

// Derives the end from start and duration: 12:00 with 1h gives 13:00. Code that sets either of
// those two must call this afterwards, because setting them from code emits no activated signal.
void frmCitas::Calcula_Hora_Fin() {
    if (const auto fin = agenda::horaFin(m_horaIni->currentText(), m_duracion->currentText()))
        fija(m_horaFin, *fin);
    // After 23:55 the end list keeps no stale time: it shows none.
    else
        m_horaFin->setCurrentIndex(-1);
}

// Reacts to a chosen end time. With 12:00 and 1h, choosing 13:30 keeps the start and changes the
// duration to an hour and a half; choosing 11:00, which is not after the start, keeps the duration
// and moves the start to 10:00. When no matching value can be worked out, the other lists stay as
// they are.
void frmCitas::eligeFin() {
    // Comparing as text is enough because the hours have two digits: "09:30" sorts before "12:00"
    // just as it does in time.
    if (m_horaFin->currentText() > m_horaIni->currentText()) {
        if (const auto d = agenda::duracionEntre(m_horaIni->currentText(), m_horaFin->currentText()))
            fija(m_duracion, *d);
    } else if (const auto s = agenda::horaInicio(m_horaFin->currentText(), m_duracion->currentText())) {
        fija(m_horaIni, *s);
    }
}

void frmCitas::Muestra_Pestana(int indice) {
    m_paginas->setCurrentIndex(indice);
    for (int i = 0; i < 2; ++i) {
        QPalette p = m_pestana[i]->palette();
        p.setColor(QPalette::Window, QColor(i == indice ? kFrenteCita : kFondoCita));
        m_pestana[i]->setPalette(p);
    }
}

// Leaves the dialog ready for a new appointment: today, one hour, starting at the current hour
// with the minutes dropped, so at 10:47 it offers 10:00.
void frmCitas::Limpia_Cita() {
    m_fecha->setText(Basico::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    fija(m_horaIni, QTime::currentTime().toString(QStringLiteral("HH")) + QStringLiteral(":00"));
    fija(m_duracion, QStringLiteral("1h"));
    Calcula_Hora_Fin();
    for (QComboBox* c : {m_tecnico, m_clienteB, m_cliente})
        c->setEditText(QString());
    for (QLineEdit* c : {m_telefonoB, m_motivo, m_nif, m_calle, m_poblacion, m_provincia, m_cpostal, m_tfno})
        c->clear();
    // -1 marks an appointment not yet stored; Muestra() reads from the database only for IDs from
    // 0 up.
    m_id = -1;
}

// Fills the boxes from m_ano and m_id. A new entry, a failed read and an appointment that no
// longer exists all leave c empty and end in the same blank form without the delete button; the
// failed read shows its message first.
void frmCitas::Muestra() {
    std::optional<agenda::Cita> c;
    db::Resultado r = db::Resultado::bien();
    if (m_id >= 0)
        r = agenda::cargaCita(m_ano, m_id, &c);
    if (!r)
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
    if (!c) {
        m_eliminar->hide();
        Limpia_Cita();
        return;
    }
    m_tecnico->setEditText(c->tecnico);
    // Only the first tab's name and phone are set; the mirroring copies them to the second. That
    // needs m_eventos to be true, which entra() ensures before calling here.
    m_clienteB->setEditText(c->nombre);
    m_telefonoB->setText(c->telefono);
    m_motivo->setText(c->motivo);
    m_fecha->setText(c->fecha.toString(QStringLiteral("dd/MM/yyyy")));
    fija(m_horaIni, horaConDosPuntos(c->hora));
    fija(m_duracion, agenda::Texto_Duracion(c->duracion));
    Calcula_Hora_Fin();
    m_nif->setText(c->cif);
    m_calle->setText(c->direccion);
    m_poblacion->setText(c->poblacion);
    m_provincia->setText(c->provincia);
    m_cpostal->setText(c->cpostal);
    m_eliminar->show();
}

// Joins the fields with the unit separator, a character not normally typed, so that text moved
// from one box to the next still changes the result: "ab" and "" differ from "a" and "b". Year and
// ID are left out, since the user cannot edit them.
static QString huellaDe(const agenda::Cita& c) {
    return QStringList{c.fecha.toString(Qt::ISODate), c.hora, QString::number(c.duracion), c.tecnico, c.nombre,
                       c.cif, c.direccion, c.poblacion, c.provincia, c.cpostal, c.telefono, c.motivo}
        .join(u'\x1f');
}

// A hidden window never counts as changed, so the first opening asks nothing even though no
// fingerprint has been taken yet.
bool frmCitas::cambiado() const { return isVisible() && huellaDe(deCajas()) != m_huella; }

// Common part of both ways in. The keys must be set before Muestra(), which reads by them, and the
// lists filled before it, since fija() can only select entries that exist.
void frmCitas::entra(qint64 id, int ano, bool refresca) {
    // A new entry over unsaved typing asks first.
    if (cambiado() && !ui::dialogos().pregunta(QStringLiteral("Se perderán los datos introducidos. ¿Desea continuar?")))
        return;
    m_id = id;
    m_ano = ano;
    m_refresca = refresca;
    m_eventos = true;
    rellenaListas();
    Muestra();
    Muestra_Pestana(0);
}

void frmCitas::Entrar(qint64 ID_Entrada, int Ano_Entrada, bool boRefrescaAgendaEntrada) {
    frmCitas& w = ui::ventana<frmCitas>();
    // Must be read before show(). Only a window that was not visible is centred; one already open
    // keeps the place the user gave it.
    const bool estaba = w.isVisible();
    w.entra(ID_Entrada, Ano_Entrada, boRefrescaAgendaEntrada);
    w.m_huella = huellaDe(w.deCajas());
    w.show();
    if (!estaba)
        Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_horaIni->setFocus();
}

// Opens like Entrar() and then writes the caller's date, technician, client and time over what
// entra() left. The question about unsaved typing is asked here first, because a refusal must also
// stop those writes.
void frmCitas::Entrar4(qint64 ID_Entrada, int Ano_Entrada, const QString& Fecha, const QString& Tecnico,
                       const QString& Cliente, const QString& Hora, bool boRefrescaAgendaEntrada) {
    frmCitas& w = ui::ventana<frmCitas>();
    const bool estaba = w.isVisible();
    if (w.cambiado() && !ui::dialogos().pregunta(QStringLiteral("Se perderán los datos introducidos. ¿Desea continuar?")))
        return;
    w.m_huella = huellaDe(w.deCajas());  // asked above: entra() asks no second time
    w.entra(ID_Entrada, Ano_Entrada, boRefrescaAgendaEntrada);
    w.m_fecha->setText(Fecha);
    w.m_tecnico->setEditText(Tecnico);
    w.m_clienteB->setEditText(Cliente);
    fija(w.m_horaIni, Hora);
    w.Calcula_Hora_Fin();
    // Makes the given client count as already known, so leaving the box without changing the name
    // starts no lookup.
    w.m_clienteEntrada = Cliente;
    // Taken after the caller's values are in, so that they do not count as unsaved typing.
    w.m_huella = huellaDe(w.deCajas());
    w.show();
    if (!estaba)
        Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    w.m_clienteB->setFocus();
}

// Reads name and phone from the first tab only, as the mirroring keeps the second equal. An
// unreadable date becomes a null QDate; Valida_Cita() rejects it before saving, while the
// fingerprint simply treats it as empty. The year is the one given on entry, not that of the typed
// date.
agenda::Cita frmCitas::deCajas() const {
    agenda::Cita c;
    c.ano = m_ano;
    c.id = m_id;
    c.fecha = vb::FechaTecleada(m_fecha->text()).value_or(QDate());
    c.hora = Basico::Normaliza_Hora(m_horaIni->currentText());
    c.duracion = int(agenda::Minutos_Duracion(m_duracion->currentText()));
    c.tecnico = m_tecnico->currentText();
    c.nombre = m_clienteB->currentText();
    c.telefono = m_telefonoB->text();
    c.motivo = m_motivo->text();
    c.cif = m_nif->text();
    c.direccion = m_calle->text();
    c.poblacion = m_poblacion->text();
    c.provincia = m_provincia->text();
    c.cpostal = m_cpostal->text();
    return c;
}

bool frmCitas::Valida_Cita() {
    if (m_clienteB->currentText().isEmpty()) {
        // The client box is on page 0, and a widget on a hidden page cannot take the focus.
        Muestra_Pestana(0);
        ui::dialogos().mensaje(QStringLiteral("No se ha especificado el cliente."), ui::Icono::Aviso);
        m_clienteB->setFocus();
        return false;
    }
    if (m_fecha->text().trimmed().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("No se ha indicado la fecha."), ui::Icono::Aviso);
        m_fecha->setFocus();
        return false;
    }
    if (!vb::FechaTecleada(m_fecha->text())) {
        ui::dialogos().mensaje(QStringLiteral("La fecha no es válida."), ui::Icono::Aviso);
        m_fecha->setFocus();
        return false;
    }
    return true;
}

// Validates, stores through agenda::guardaCita(), and closes only when the result is Hecho. An
// error, or a refusal at the overlap question, leaves the dialog open with its contents.
void frmCitas::Graba_Cita() {
    if (!Valida_Cita())
        return;
    agenda::Cita c = deCajas();
    const QString fechaTecleada = m_fecha->text();
    // Starts as Cancelado so that nothing short of an explicit Hecho is taken as saved.
    agenda::Guardado hecho = agenda::Guardado::Cancelado;
    const db::Resultado r = agenda::guardaCita(
        c,
        [&](const agenda::Solape& s) {
            const int ini = agenda::minutosDeHora(horaConDosPuntos(s.hora)).value_or(0);
            // The end wraps at midnight: an appointment at 23:30 lasting 45 minutes gives 1410 +
            // 45 = 1455, and modulo 1440 that is 15, shown as 00:15.
            const int fin = (ini + s.duracion) % (24 * 60);
            return ui::dialogos().pregunta(
                QStringLiteral("La cita a dar de alta se solapa con otra cita dada a: ") + s.nombre +
                QStringLiteral(" el ") + fechaTecleada + QStringLiteral(" en el horario ") + horaConDosPuntos(s.hora) +
                QStringLiteral(" a ") + agenda::horaDeMinutos(fin) + QStringLiteral("\r\n¿Desea no obstante darla de alta?"));
        },
        &hecho);
    if (!r) {
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
        return;  // the dialog stays with everything typed
    }
    if (hecho != agenda::Guardado::Hecho)
        return;
    Limpia_Cita();
    // Retaken after the blanking; otherwise the emptied boxes would differ from the old
    // fingerprint and pass for unsaved typing.
    m_huella = huellaDe(deCajas());
    // The agenda is refreshed only if the caller asked for it and its window is still open.
    if (m_refresca)
        if (frmAgenda* a = frmAgenda::abierta())
            a->Muestra();
    ui::cierra(this);
}

// Deletes by the year and ID that were loaded, not by what the boxes say; the client name serves
// only for the check and the question.
void frmCitas::Elimina_Cita() {
    if (m_clienteB->currentText().isEmpty()) {
        ui::dialogos().mensaje(QStringLiteral("Ha de seleccionar el elemento a eliminar."), ui::Icono::Aviso);
        return;
    }
    if (!ui::dialogos().pregunta(QStringLiteral("¿Está seguro de eliminar la cita con ") + m_clienteB->currentText() +
                                 QStringLiteral("?")))
        return;  // back to the dialog unchanged
    if (const db::Resultado r = agenda::eliminaCita(m_ano, m_id); !r) {
        ui::dialogos().mensaje(r.texto, ui::Icono::Aviso);
        return;
    }
    m_huella = huellaDe(deCajas());
    // Deleting refreshes an open agenda without looking at m_refresca.
    if (frmAgenda* a = frmAgenda::abierta())
        a->Muestra();
    ui::cierra(this);
}

// Leaves without saving. Retaking the fingerprint first makes cambiado() false, so the abandoned
// typing no longer counts as a change when the window closes.
void frmCitas::teclaCerrar() {
    m_huella = huellaDe(deCajas());
    ui::cierra(this);
}

// Decides what Enter does in each field. False means the key was dealt with here, by moving the
// focus or by saving; true is returned for fields outside the chain, such as the technician.
bool frmCitas::enterPasaDeCampo(QWidget* campo) const {
    // Enter moves along the chain of the two tabs; in the reason and the
    // last phone box it accepts.
    QWidget* siguiente = nullptr;
    if (campo == m_horaIni)
        siguiente = m_duracion;
    else if (campo == m_duracion)
        siguiente = m_horaFin;
    else if (campo == m_horaFin || campo == m_fecha) {
        // The page has to be in front before its client box can receive the focus. The const_cast
        // is needed because this hook is const.
        const_cast<frmCitas*>(this)->Muestra_Pestana(0);
        siguiente = m_clienteB;
    } else if (campo == m_telefonoB)
        siguiente = m_motivo;
    else if (campo == m_nif)
        siguiente = m_calle;
    else if (campo == m_calle)
        siguiente = m_poblacion;
    else if (campo == m_poblacion)
        siguiente = m_provincia;
    else if (campo == m_provincia)
        siguiente = m_cpostal;
    else if (campo == m_cpostal)
        siguiente = m_tfno;
    else if (campo == m_clienteB)
        siguiente = m_telefonoB;
    else if (campo == m_cliente)
        siguiente = m_nif;
    if (campo == m_motivo || campo == m_tfno) {
        // Queued so that saving starts after the key event has finished: Graba_Cita() may open
        // message boxes or close this very window, which should not happen while its key handling
        // is still running.
        QMetaObject::invokeMethod(const_cast<frmCitas*>(this), &frmCitas::Graba_Cita, Qt::QueuedConnection);
        return false;
    }
    if (siguiente) {
        siguiente->setFocus();
        return false;
    }
    return true;
}

// Serves the tab heads and the four mirrored boxes. It only observes: events go on to their
// widgets through the base class, so clicking and typing work as usual.
bool frmCitas::eventFilter(QObject* objeto, QEvent* evento) {
    for (int i = 0; i < 2; ++i)
        if (objeto == m_pestana[i] && evento->type() == QEvent::MouseButtonPress)
            Muestra_Pestana(i);
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == m_clienteB || objeto == m_cliente) {
            Muestra_Pestana(objeto == m_clienteB ? 0 : 1);
            // The name on entry is what buscaPorNombre() compares with on exit to tell whether the
            // user changed it.
            m_clienteEntrada = static_cast<QComboBox*>(objeto)->currentText();
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_clienteB || objeto == m_cliente)
            buscaPorNombre(static_cast<QComboBox*>(objeto));
        else if (objeto == m_telefonoB || objeto == m_tfno)
            buscaPorTelefono();
    }
    return QWidget::eventFilter(objeto, evento);
}

// Fills address, tax number and phone from the client's record once the name has changed. An
// unchanged name is skipped, so passing through the box of a stored appointment does not replace
// the address saved with it. A name with no record empties the six boxes; a database that does not
// open leaves them alone.
void frmCitas::buscaPorNombre(QComboBox* c) {
    const QString nombre = c->currentText();
    if (nombre.isEmpty() || nombre == m_clienteEntrada)
        return;
    m_clienteEntrada = nombre;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return;  // nothing to fill from
    const db::Filas f =
        v.consulta(QStringLiteral("SELECT Calle, Población, Provincia, CPostal, DNI, Tfno1 FROM Clientes WHERE Nombre = ? "
                                  "LIMIT 1"),
                   {nombre});
    const bool hay = !f.isEmpty();
    // The order must match the SELECT: column 0 is Calle, 4 is DNI for m_nif and 5 is Tfno1 for
    // m_tfno. Setting m_tfno also updates the first tab's phone through the mirroring.
    QList<QLineEdit*> cajas{m_calle, m_poblacion, m_provincia, m_cpostal, m_nif, m_tfno};
    for (int i = 0; i < cajas.size(); ++i)
        cajas.at(i)->setText(hay ? f.first().valor(i).toString() : QString());
}

// Finds the client by either of its two phones. Reading m_tfno serves both boxes because they are
// mirrored. If several clients share the number, one is taken in no defined order.
void frmCitas::buscaPorTelefono() {
    const QString tfno = m_tfno->text();
    if (tfno.isEmpty())
        return;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return;
    const QVariant nombre =
        v.consultaValor(QStringLiteral("SELECT Nombre FROM Clientes WHERE Tfno1 = ? OR Tfno2 = ? LIMIT 1"), {tfno, tfno});
    // With no match the typed name stays. A match replaces it here, and the mirroring carries it
    // to the first tab.
    if (nombre.isValid())
        m_cliente->setEditText(nombre.toString());
}
