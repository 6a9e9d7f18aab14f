/*
 * Runs a modal form over a copy of a repair's values and gives back the edited copy only if the
 * user accepts. Entrar gets the window, has prepara load it, runs it and copies the result out
 * before deleting it. While it is open, text moves between the boxes and m_estado.cajas: leeCajas
 * reads the boxes, a datosAveria function works on the state, and fijaCajas writes the state back.
 * m_aceptados tells the two ways out apart, since it stays empty until Aceptar has passed the date
 * check.
 */
#include "workshop/reparaciones/frmNAveria.h"

#include "core/basico/filas.h"
#include "core/dialogos/cajas_tecleadas.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "workshop/aparatos/aspecto_aparatos.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Clearing a combo also empties its edit text, and adding items to an empty one may select the
// first. The text is therefore saved beforehand and put back last, so in an editable combo a typed
// value that is not among the new names survives the refill.
void rellena(QComboBox* c, const QStringList& nombres) {
    const QString texto = c->currentText();
    c->clear();
    c->addItems(nombres);
    c->setCurrentText(texto);
}

}  // namespace

// Only builds and connects the widgets; the lists and values come later, from prepara.
frmNAveria::frmNAveria(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmNAveria"));
    setWindowTitle(QStringLiteral("Datos Avería"));
    aspectoFichas::fondo(this);
    // CustomizeWindowHint turns off the default title bar hints, so only the title and the close
    // button named here are requested.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    using aspectoFichas::caja;
    using aspectoFichas::cajaImporte;
    using aspectoFichas::comboEditable;
    m_txtNSerie = caja(this, "txtNSerie", 50);
    m_txtTipo = comboEditable(this, "txtTipo");
    m_txtMarca = comboEditable(this, "txtMarca");
    m_txtModelo = caja(this, "txtModelo", 50);
    m_txtCodSintoma = caja(this, "txtCodSintoma", 20);
    m_txtCondicion = caja(this, "txtCondicion", 20);
    m_txtDescripcion = caja(this, "txtDescripcion", 255);
    m_txtReparacion = caja(this, "txtReparacion", 255);
    m_txtSeccion = caja(this, "txtSeccion", 50);
    m_txtDefecto = caja(this, "txtDefecto", 50);
    m_txtAccesorios = caja(this, "txtAccesorios", 255);
    m_cmbTecnico = comboEditable(this, "cmbTecnico");
    m_txtFAprox = cajaImporte(this, "txtFAprox", 20);
    m_txtFReparacion = cajaImporte(this, "txtFReparacion", 20);
    m_txtFEntrega = cajaImporte(this, "txtFEntrega", 20);
    for (QLineEdit* c : {m_txtFAprox, m_txtFReparacion, m_txtFEntrega})
        c->setMinimumWidth(100);

    using aspectoFichas::etiqueta;
    // The boxes were created with the dialog as parent; adding them to a group's layout moves them
    // under that group box. They stay in the same window, which setTabOrder further down requires.
    auto* aparato = new QGroupBox(QStringLiteral("Aparato"), this);
    auto* ga = new QGridLayout(aparato);
    ga->addWidget(etiqueta(this, QStringLiteral("Nº Serie&:"), m_txtNSerie), 0, 0);
    ga->addWidget(m_txtNSerie, 0, 1);
    ga->addWidget(etiqueta(this, QStringLiteral("&Familia:"), m_txtTipo), 0, 2);
    ga->addWidget(m_txtTipo, 0, 3);
    ga->addWidget(etiqueta(this, QStringLiteral("&Marca:"), m_txtMarca), 1, 0);
    ga->addWidget(m_txtMarca, 1, 1);
    ga->addWidget(etiqueta(this, QStringLiteral("M&odelo:"), m_txtModelo), 1, 2);
    ga->addWidget(m_txtModelo, 1, 3);

    auto* averia = new QGroupBox(QStringLiteral("Avería:"), this);
    auto* gv = new QGridLayout(averia);
    gv->addWidget(etiqueta(this, QStringLiteral("&Cód. síntoma:"), m_txtCodSintoma), 0, 0);
    gv->addWidget(m_txtCodSintoma, 0, 1);
    gv->addWidget(etiqueta(this, QStringLiteral("&Cód. condición:"), m_txtCondicion), 0, 2);
    gv->addWidget(m_txtCondicion, 0, 3);
    gv->addWidget(etiqueta(this, QStringLiteral("Descri&pción o síntoma de avería:"), m_txtDescripcion), 1, 0, 1, 4);
    gv->addWidget(m_txtDescripcion, 2, 0, 1, 4);
    gv->addWidget(etiqueta(this, QStringLiteral("Reparación a E&fectuar:"), m_txtReparacion), 3, 0, 1, 4);
    gv->addWidget(m_txtReparacion, 4, 0, 1, 4);
    gv->addWidget(etiqueta(this, QStringLiteral("&Sección:"), m_txtSeccion), 5, 0);
    gv->addWidget(m_txtSeccion, 5, 1);
    gv->addWidget(etiqueta(this, QStringLiteral("&Defecto:"), m_txtDefecto), 5, 2);
    gv->addWidget(m_txtDefecto, 5, 3);
    gv->addWidget(etiqueta(this, QStringLiteral("Acces&orios entregados:"), m_txtAccesorios), 6, 0, 1, 4);
    gv->addWidget(m_txtAccesorios, 7, 0, 1, 4);

    auto* resto = new QGridLayout;
    resto->addWidget(etiqueta(this, QStringLiteral("&Técnico:"), m_cmbTecnico), 0, 0);
    resto->addWidget(m_cmbTecnico, 0, 1, 1, 5);
    // One entry per date: label text, box and object name of its date button. The labels hold
    // accented letters and are decoded as UTF-8, while the button names are plain ASCII.
    const struct {
        const char* texto;
        QLineEdit* caja;
        const char* boton;
    } fechas[] = {{"F. &aprox. entrega:", m_txtFAprox, "Picture6"},
                  {"F. &reparación:", m_txtFReparacion, "Picture1"},
                  {"F. &entrega:", m_txtFEntrega, "Picture2"}};
    // Each date takes two grid columns, the label and then the box with its button. The labels
    // land in columns 0, 2 and 4 and the boxes in 1, 3 and 5, which is why the technician box
    // above spans five columns from column 1.
    int columna = 0;
    for (const auto& f : fechas) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(f.caja);
        fila->addWidget(aspectoAparatos::botonFecha(this, QString::fromLatin1(f.boton), f.caja));
        resto->addWidget(etiqueta(this, QString::fromUtf8(f.texto), f.caja), 1, columna);
        resto->addLayout(fila, 1, columna + 1);
        columna += 2;
    }

    using aspectoFichas::Boton;
    m_cmdOk = aspectoFichas::boton(this, Boton::Aceptar, QStringLiteral("cmdOk"));
    m_command7 = aspectoFichas::boton(this, Boton::Salir, QStringLiteral("Command7"));
    m_command6 = aspectoFichas::boton(this, Boton::Restaurar, QStringLiteral("command6"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_cmdOk);
    botones->addWidget(m_command7);
    botones->addWidget(m_command6);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(aparato);
    todo->addWidget(averia);
    todo->addLayout(resto);
    todo->addLayout(botones);

    // The full keyboard order, across both groups and the loose fields. The loop links each widget
    // to the one before it, so it starts at 1; a new field has to be inserted here at its place.
    // The date buttons are not part of this chain.
    QWidget* orden[] = {m_txtNSerie,  m_txtTipo,      m_txtMarca,     m_txtModelo,   m_txtCodSintoma,
                        m_txtCondicion, m_txtDescripcion, m_txtReparacion, m_txtSeccion, m_txtDefecto,
                        m_txtAccesorios, m_cmbTecnico, m_txtFAprox,    m_txtFReparacion, m_txtFEntrega,
                        m_cmdOk,       m_command7,     m_command6};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    connect(m_cmdOk, &QPushButton::clicked, this, &frmNAveria::Aceptar);
    // Leaving this way never touches m_aceptados, so Entrar returns nothing.
    connect(m_command7, &QPushButton::clicked, this, &frmNAveria::reject);
    connect(m_command6, &QPushButton::clicked, this, &frmNAveria::Limpia);
    // Works together with enterPasaDeCampo, which answers false for this box so that Enter accepts
    // instead of moving on.
    connect(m_txtFEntrega, &QLineEdit::returnPressed, this, &frmNAveria::Aceptar);
    // Lets eventFilter see the serial box lose the focus, which starts the appliance lookup.
    m_txtNSerie->installEventFilter(this);
}

// The window is watched through a QPointer because it could be destroyed while the modal loop
// runs; the pointer then turns null and the result is empty. The answer of the modal call is
// ignored, and the values are read from the window itself.
std::optional<datosAveria::Valores> frmNAveria::Entrar(const datosAveria::Valores& valores) {
    frmNAveria& w = ui::ventana<frmNAveria>();
    w.prepara(valores);
    QPointer<frmNAveria> p(&w);
    (void)ui::dialogos().modal(QStringLiteral("frmNAveria"), [p] {
        if (!p)
            return QVariant();
        p->exec();
        return QVariant(p && p->aceptados().has_value());
    });
    // aceptados() returns a reference into the window, so the values must be copied before the
    // delete.
    std::optional<datosAveria::Valores> r;
    if (p)
        r = p->aceptados();
    // Each opening starts afresh.
    delete p.data();
    return r;
}

// Resetting m_aceptados makes a later close without accepting count as no result. The opening
// values are also kept apart in m_valores, because m_estado changes during editing and acepta
// needs both. The fills put back whatever text the combos held, and fijaCajas then replaces it
// with the opening values.
void frmNAveria::prepara(const datosAveria::Valores& valores) {
    m_valores = valores;
    m_estado = datosAveria::abre(valores);
    m_aceptados.reset();
    Actualiza_Marcas();
    Actualiza_Familias();
    rellena(m_cmbTecnico, datosAveria::tecnicos());
    fijaCajas();
    Basico::Centra_Formulario(this);
    m_txtNSerie->setFocus();
}

// Can be called while the dialog is in use: the drop-down list changes but the typed brand stays.
void frmNAveria::Actualiza_Marcas() {
    rellena(m_txtMarca, datosAveria::listas().marcas);
}

void frmNAveria::Actualiza_Familias() {
    rellena(m_txtTipo, datosAveria::listas().familias);
}

// Copies the text as typed, dates included, without checking it. Only the boxes' part of m_estado
// is written; the rest, such as Cliente_Prov, is left alone. A new field must be added both here
// and in fijaCajas, or its edits are lost.
void frmNAveria::leeCajas() {
    documentos::DatosReparacion& c = m_estado.cajas;
    c.NSerie = m_txtNSerie->text();
    c.Tipo = m_txtTipo->currentText();
    c.marca = m_txtMarca->currentText();
    c.Modelo = m_txtModelo->text();
    c.CodSintoma = m_txtCodSintoma->text();
    c.Condicion = m_txtCondicion->text();
    c.Descripcion = m_txtDescripcion->text();
    c.Reparacion = m_txtReparacion->text();
    c.Seccion = m_txtSeccion->text();
    c.Defecto = m_txtDefecto->text();
    c.Accesorios = m_txtAccesorios->text();
    c.Tecnico = m_cmbTecnico->currentText();
    c.FAprox = m_txtFAprox->text();
    c.FReparacion = m_txtFReparacion->text();
    c.FEntrega = m_txtFEntrega->text();
}

void frmNAveria::fijaCajas() {
    const documentos::DatosReparacion& c = m_estado.cajas;
    m_txtNSerie->setText(c.NSerie);
    m_txtTipo->setCurrentText(c.Tipo);
    m_txtMarca->setCurrentText(c.marca);
    m_txtModelo->setText(c.Modelo);
    m_txtCodSintoma->setText(c.CodSintoma);
    m_txtCondicion->setText(c.Condicion);
    m_txtDescripcion->setText(c.Descripcion);
    m_txtReparacion->setText(c.Reparacion);
    m_txtSeccion->setText(c.Seccion);
    m_txtDefecto->setText(c.Defecto);
    m_txtAccesorios->setText(c.Accesorios);
    m_cmbTecnico->setCurrentText(c.Tecnico);
    m_txtFAprox->setText(c.FAprox);
    m_txtFReparacion->setText(c.FReparacion);
    m_txtFEntrega->setText(c.FEntrega);
}

// The boxes are read first so that the lookup sees the serial just typed and the write-back does
// not undo edits in other boxes. They are rewritten even when the lookup fails, before the message
// appears.
void frmNAveria::Busca_Aparato() {
    leeCajas();
    const db::Resultado r = datosAveria::buscaAparato(m_estado);
    fijaCajas();
    if (!r)
        ui::dialogos().mensaje(r.completo(), ui::Icono::Aviso);
}

// Reading the boxes first means that any field limpia leaves alone keeps its current text instead
// of an older one from the state.
void frmNAveria::Limpia() {
    leeCajas();
    datosAveria::limpia(m_estado);
    fijaCajas();
}

// An invalid date returns early, with the dialog still open and m_aceptados unset. Otherwise the
// result is stored before accept(), because that call ends the modal loop and Entrar then reads
// it.
void frmNAveria::Aceptar() {
    if (!cajasTecleadas::fechasValidas({{m_txtFAprox, QStringLiteral("F. aprox. entrega")},
                                        {m_txtFReparacion, QStringLiteral("F. reparación")},
                                        {m_txtFEntrega, QStringLiteral("F. entrega")}}))
        return;
    leeCajas();
    m_aceptados = datosAveria::acepta(m_estado, m_valores);
    accept();
}

bool frmNAveria::enterPasaDeCampo(QWidget* campo) const {
    // Enter does nothing in the two long texts and accepts in the last date.
    if (campo == m_txtDescripcion || campo == m_txtReparacion || campo == m_txtFEntrega)
        return false;
    return ui::ConTeclas::enterPasaDeCampo(campo);
}

// The lookup runs on every focus loss, whether or not the serial changed. The event is then passed
// to the base class, so the box still handles its own focus change.
bool frmNAveria::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txtNSerie && evento->type() == QEvent::FocusOut)
        Busca_Aparato();
    return QDialog::eventFilter(objeto, evento);
}
