// The document window's bottom panel.

#include "documents/ventana/finales_universal.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/cajas_tecleadas.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/disposicion_documento.h"
#include "documents/documento/listas_documento.h"
#include "documents/ventana/medidas_ventana.h"
#include "platform/vb/tecleado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using documentos::FilaTotales;

namespace {

template <class T>
T* conFinales(T* w, const char* nombre) {
    w->setObjectName(QString::fromLatin1(nombre));
    return w;
}

QLabel* etiquetaFinales(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int an, int al) {
    auto* l = conFinales(new QLabel(texto, padre), nombre);
    medidas::aspectoEtiqueta(l, al);
    // Set after aspectoEtiqueta so that this alignment is the one that holds; captions needing
    // another one change it after creation.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    medidas::coloca(l, x, y, an, al);
    return l;
}

// Figures are aligned right; the boxes for free text pass false.
QLineEdit* cajaFinales(QWidget* padre, const char* nombre, int x, int y, int an, int al, bool derecha = true) {
    auto* c = conFinales(new QLineEdit(padre), nombre);
    aspectoDialogo::letraAzul(c, aspectoDialogo::verdana());
    if (derecha)
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    medidas::coloca(c, x, y, an, al);
    return c;
}

QPushButton* botonFinales(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int an, int al) {
    auto* b = conFinales(new QPushButton(texto, padre), nombre);
    b->setAutoDefault(false);
    b->setFont(medidas::letraEtiqueta());
    medidas::coloca(b, x, y, an, al);
    return b;
}

// Only the horizontal place varies: these buttons share the bottom row at 2280 with the plain
// ones, in the same size of 1590 by 510.
QPushButton* botonDibujo(QWidget* padre, aspectoDialogo::Dibujo d, const char* nombre, const QString& texto, int x) {
    QPushButton* b = aspectoDialogo::boton(padre, d, texto, QString::fromLatin1(nombre));
    b->setFont(medidas::letraEtiqueta());
    medidas::coloca(b, x, 2280, 1590, 510);
    return b;
}

// Writes a box only when its text changes, so that no change is raised.
void pon(QLineEdit* caja, const QString& texto) {
    if (caja->text() != texto)
        caja->setText(texto);
}

void pon(QLabel* etiqueta, const QString& texto) {
    if (etiqueta->text() != texto)
        etiqueta->setText(texto);
}

}  // namespace

// Builds every control once, at its place for the full-height panel, and sorts the totals into
// rows. Visualiza_Finales and disposicionTicket later move, show or hide these controls and create
// none.
FinalesUniversal::FinalesUniversal(QWidget* padre) : QFrame(padre) {
    setObjectName(QStringLiteral("Picture2"));
    // A child widget does not paint its palette's background by itself; without this the colour
    // set below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(aspectoDialogo::kAzulVioleta));
    setPalette(p);
    medidas::coloca(this, 0, 2640, 10815, 2895);

    m_label23 = etiquetaFinales(this, "Label23", QStringLiteral("Total Unidades:"), 0, 0, 1335, 300);
    lblUds = etiquetaFinales(this, "lblUds", QString(), 0, 240, 1335, 375);
    Command3 = botonFinales(this, "Command3", QStringLiteral("Mano Obra"), 1920, 0, 1290, 555);
    lblMObra = etiquetaFinales(this, "lblMObra", QString(), 1920, 525, 1335, 460);
    // Level with the figures in the boxes beside it, clear of the button above.
    lblMObra->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QLabel* label19 = etiquetaFinales(this, "Label19", QStringLiteral("&Suma Importes"), 3195, 0, 1335, 540);
    txtBase = cajaFinales(this, "txtBase", 3195, 525, 1332, 460);
    label19->setBuddy(txtBase);
    // The index in m_filas is cast to FilaTotales in Visualiza_Finales, so the rows must keep that
    // enum's order: base, first tax, surcharge, retention, total.
    m_filas[0].controles = {label19, txtBase};

    Label18 = etiquetaFinales(this, "Label18", QStringLiteral("&IVA"), 4515, 0, 1680, 300);
    QLabel* label21 = etiquetaFinales(this, "Label21", QStringLiteral("%"), 4515, 285, 360, 285);
    QLabel* label20 = etiquetaFinales(this, "Label20", QStringLiteral("Importe"), 4860, 285, 1335, 285);
    txtPorcIva = cajaFinales(this, "txtPorcIva", 4500, 525, 375, 460);
    txtImpIva = cajaFinales(this, "txtImpIva", 4860, 525, 1332, 460);
    Label18->setBuddy(txtPorcIva);
    // A tax row has two groups because each gets its own left edge: the rate with its captions,
    // and the amount beside it. The base and total rows have only the first.
    m_filas[1].controles = {Label18, label21, txtPorcIva};
    m_filas[1].importes = {label20, txtImpIva};

    Label15 = etiquetaFinales(this, "Label15", QStringLiteral("&RE"), 6180, 0, 1575, 300);
    QLabel* label17 = etiquetaFinales(this, "Label17", QStringLiteral("%"), 6180, 285, 360, 285);
    QLabel* label16 = etiquetaFinales(this, "Label16", QStringLiteral("Importe"), 6525, 285, 1230, 285);
    txtPorcRec = cajaFinales(this, "txtPorcRec", 6180, 525, 375, 460);
    txtImpRec = cajaFinales(this, "txtImpRec", 6525, 525, 1212, 460);
    Label15->setBuddy(txtPorcRec);
    m_filas[2].controles = {Label15, label17, txtPorcRec};
    m_filas[2].importes = {label16, txtImpRec};

    QLabel* label10 = etiquetaFinales(this, "Label10", QStringLiteral("R&etención"), 7740, 0, 1575, 300);
    QLabel* label14 = etiquetaFinales(this, "Label14", QStringLiteral("%"), 7740, 285, 360, 285);
    QLabel* label13 = etiquetaFinales(this, "Label13", QStringLiteral("Importe"), 8085, 285, 1230, 285);
    txtPorcRet = cajaFinales(this, "txtPorcRet", 7725, 525, 375, 460);
    txtImpRet = cajaFinales(this, "txtImpRet", 8085, 525, 1230, 460);
    label10->setBuddy(txtPorcRet);
    m_filas[3].controles = {label10, label14, txtPorcRet};
    m_filas[3].importes = {label13, txtImpRet};

    QLabel* label22 =
        etiquetaFinales(this, "Label22", QString(21, QLatin1Char(' ')) + QStringLiteral("&T O T A L"), 9300, 0, 1335, 540);
    txtTotal = cajaFinales(this, "txtTotal", 9300, 525, 1332, 460);
    label22->setBuddy(txtTotal);
    // The blanks push the caption to the second line: right-aligned at the
    // bottom, what shows is the caption itself.
    label22->setWordWrap(false);
    // Replaces the top-left alignment that etiquetaFinales gave the label.
    label22->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QPalette amarillo = txtTotal->palette();
    amarillo.setColor(QPalette::Base, QColor(255, 255, 128));
    txtTotal->setPalette(amarillo);
    m_filas[4].controles = {label22, txtTotal};

    QLabel* label5 = etiquetaFinales(this, "Label5", QStringLiteral("O&bservaciones:"), 3240, 1065, 1365, 210);
    txtObservaciones = cajaFinales(this, "txtObservaciones", 4680, 1065, 6135, 360, false);
    label5->setBuddy(txtObservaciones);
    QLabel* label6 = etiquetaFinales(this, "Label6", QStringLiteral("&Forma de Pago:"), 3240, 1470, 1425, 210);
    txtFPago = conFinales(new QComboBox(this), "txtFPago");
    // Any payment text may be typed; it goes with the document and does not join the list.
    txtFPago->setEditable(true);
    txtFPago->setInsertPolicy(QComboBox::NoInsert);
    aspectoDialogo::letraAzul(txtFPago, aspectoDialogo::verdana());
    medidas::coloca(txtFPago, 4680, 1470, 4455, 360);
    label6->setBuddy(txtFPago);
    // These four are hidden and shown as one group. The bank account is left out because its label
    // depends on the panel's height.
    m_observaciones = {label5, txtObservaciones, label6, txtFPago};
    m_label24 = etiquetaFinales(this, "Label24", QStringLiteral("Cta. bancaria:"), 3240, 1875, 1260, 210);
    txtCCC = cajaFinales(this, "txtCCC", 4680, 1875, 4455, 360, false);

    // Repair orders only; below the units total, clear of the links.
    Command9 = botonFinales(this, "Command9", QStringLiteral("Resguardo"), 0, 1680, 1590, 510);
    Command9->hide();
    Command13 = botonFinales(this, "Command13", QStringLiteral("Pagos y vencimientos"), 9360, 1515, 1455, 400);
    QFont pequena = medidas::letraEtiqueta();
    pequena.setBold(false);
    pequena.setPointSizeF(6.5);
    Command13->setFont(pequena);
    Command13->setToolTip(QStringLiteral("Pulse aquí para introducir distintos vencimientos y cobros fraccionados"));
    chCobro = conFinales(new QCheckBox(QStringLiteral("Cobrado"), this), "chCobro");
    chCobro->setFont(medidas::letraEtiqueta());
    medidas::coloca(chCobro, 9600, 1965, 1095, 255);

    m_lblPaso = etiquetaFinales(this, "lblPaso", QStringLiteral("Paso a ..."), 1680, 1245, 1455, 540);
    QLabel* lblNumPaso = etiquetaFinales(this, "lblNumPaso", QString(), 1680, 1725, 1455, 375);
    // A provisional place for both link buttons: Visualiza_Finales moves them onto the rectangle
    // of the "Paso a ..." caption.
    cmdDestino = botonFinales(this, "cmdDestino", QString(), 1920, 1200, 615, 495);
    cmdOrigen = botonFinales(this, "cmdOrigen", QString(), 1920, 1680, 615, 495);
    // A new document has no links.
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblPaso, lblNumPaso, cmdDestino, cmdOrigen})
        w->hide();

    using aspectoDialogo::Dibujo;
    Command12 = botonFinales(this, "Command12", QStringLiteral("Etiquetas"), 0, 2280, 1590, 510);
    butEliminar = botonFinales(this, "butEliminar", QStringLiteral("Borrar"), 2520, 2280, 1590, 510);
    // Occupies the same rectangle as butEliminar, so at most one of the two should be visible;
    // butEliminar starts hidden.
    butRestaurar = botonFinales(this, "butRestaurar", QStringLiteral("Restaurar"), 2520, 2280, 1590, 510);
    Command2 = botonFinales(this, "Command2", QStringLiteral("Pasar a..."), 4200, 2280, 1590, 510);
    Command26 = botonDibujo(this, Dibujo::Imprimir, "Command26", QStringLiteral("Imprimir"), 5925);
    cmdOk = botonDibujo(this, Dibujo::Aceptar, "cmdOk", QStringLiteral("Aceptar (F6)"), 7560);
    Command7 = botonDibujo(this, Dibujo::Salir, "Command7", QStringLiteral("Salir (Esc)"), 9225);
    butEliminar->hide();
    Command2->hide();

    // Connected last, so that building the boxes raises no recalculation while others are still
    // missing.
    for (QLineEdit* c : {txtPorcIva, txtPorcRec, txtPorcRet})
        connect(c, &QLineEdit::textChanged, this, &FinalesUniversal::recalcula);
    // Typing into the base is undone: the totals write the base back.
    connect(txtBase, &QLineEdit::textChanged, this, &FinalesUniversal::recalcula);
}

// The ampersand makes the first letter the Alt key of the rate box: "IVA" becomes "&IVA" and
// answers to Alt+I. tasasValidas takes it out again for its messages.
void FinalesUniversal::fijaNombresImpuestos(const QString& primero, const QString& segundo) {
    Label18->setText(QStringLiteral("&") + primero);
    Label15->setText(QStringLiteral("&") + segundo);
}

// Lays the panel out for a kind and can be called again when the window changes kind. It also
// refills the payment box, which discards the text there, so the document's own payment form has
// to be written afterwards.
void FinalesUniversal::Visualiza_Finales(documentos::Tipo tipo, const diseno::LineasDiseno& diseno) {
    // The links take the place of the "Paso a ..." caption, one below the other.
    const QRect paso = m_lblPaso->geometry();
    // A hidden label still has its geometry. In twips the caption stands at 1245 and is 540 high,
    // so cmdDestino goes to 1245 and cmdOrigen to 1785.
    cmdDestino->setGeometry(paso);
    cmdOrigen->setGeometry(paso.x(), paso.y() + paso.height(), paso.width(), paso.height());

    documentos::PanelFinales panel;
    panel.calcula(tipo, diseno);
    if (panel.ticket) {
        // Stops before row 4, so a till sale keeps its total.
        for (int i = 0; i < 4; ++i)
            for (QWidget* w : m_filas[i].controles + m_filas[i].importes)
                w->hide();
        for (QWidget* w : m_observaciones)
            w->hide();
        // Visible only while the panel is tall enough. The label ends at 1875 + 210 = 2085 twips:
        // inside the full 2895, but outside the 1680 that disposicionTicket leaves.
        m_label24->setVisible(dentroDelPanel(m_label24));
    } else {
        // Shown explicitly because an earlier call for a ticket may have hidden them.
        for (QWidget* w : m_observaciones)
            w->show();
        medidas::fijaIzquierda(Command3, panel.izquierdaManoObra);
        medidas::fijaIzquierda(lblMObra, panel.izquierdaManoObra);
        // Moves the units below the row of totals, keeping their sizes: the caption at 865, 300
        // high, ends where the figure starts at 1165.
        medidas::coloca(m_label23, 0, 865, medidas::enTwips(m_label23).width(), medidas::enTwips(m_label23).height());
        medidas::coloca(lblUds, 0, 1165, medidas::enTwips(lblUds).width(), medidas::enTwips(lblUds).height());
        for (int i = 0; i < 5; ++i) {
            const auto f = FilaTotales(i);
            const bool visible = panel.muestra(f);
            // The whole group gets one left edge, so the slightly different design positions, such
            // as 4515 for the caption and 4500 for the box, become equal.
            for (QWidget* w : m_filas[i].controles) {
                w->setVisible(visible);
                medidas::fijaIzquierda(w, panel.izquierdaDe(f));
            }
            for (QWidget* w : m_filas[i].importes) {
                w->setVisible(visible);
                medidas::fijaIzquierda(w, panel.izquierdaImporte(f));
            }
        }
    }
    Rellena_Formas_Pago(tipo);
}

// The edit text goes in last, since adding entries to an empty combo box selects the first and
// would overwrite it.
void FinalesUniversal::Rellena_Formas_Pago(documentos::Tipo tipo) {
    const documentos::FormasPago f = documentos::formasPago(tipo);
    txtFPago->clear();
    txtFPago->addItems(f.lista);
    txtFPago->setEditText(f.texto);
}

// Raises the button row to the height of the notes box and shortens the panel by the same
// distance: from 2280 to 1065 is 1215, so 2895 becomes 1680 and the buttons end at 1575. A second
// call finds a distance of 0 and leaves the height alone.
void FinalesUniversal::disposicionTicket() {
    const int arriba = medidas::enTwips(txtObservaciones).y();
    // Read before the loop, which moves butRestaurar itself; read later, the distance would be 0
    // and the panel would keep its height.
    const int antes = medidas::enTwips(butRestaurar).y();
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, cmdOk, Command26, Command2, butRestaurar, butEliminar})
        medidas::fijaArriba(w, arriba);
    medidas::fijaAlto(this, medidas::enTwips(this).height() - (antes - arriba));
    Command13->hide();
    // What now lies below the panel's edge (the bank account, the labels
    // button) is not part of a till sale's window.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!dentroDelPanel(w))
            w->hide();
}

// Tests the lower edge only, and a control ending exactly at the panel's edge counts as inside.
// The answer depends on the current height, so the panel must be resized first.
bool FinalesUniversal::dentroDelPanel(const QWidget* w) const {
    return w->y() + w->height() <= height();
}

void FinalesUniversal::colocaEtiquetas() {
    // Ends 100 twips before the delete or restore button: 2520 - 1590 - 100 puts it at 830.
    medidas::fijaIzquierda(Command12, medidas::enTwips(butRestaurar).x() - medidas::enTwips(Command12).width() - 100);
}

// Writing txtBase raises recalcula again. The chain ends because pon leaves an equal text alone: a
// typed base is overwritten once, and the next round finds nothing to change.
void FinalesUniversal::muestraTotales(const documentos::Totales& t) {
    pon(lblUds, t.textoUnidades);
    pon(txtBase, t.textoBase);
    pon(txtImpIva, t.textoIva);
    pon(txtImpRec, t.textoRecargo);
    pon(txtImpRet, t.textoRetencion);
    pon(txtTotal, t.textoTotal);
}

// The rates have no stored copy; the box text is read on every call, so a half-typed rate is
// already used.
double FinalesUniversal::porcIva() const {
    return vb::ValTecleado(txtPorcIva->text());
}
double FinalesUniversal::porcRecargo() const {
    return vb::ValTecleado(txtPorcRec->text());
}
double FinalesUniversal::porcRetencion() const {
    return vb::ValTecleado(txtPorcRet->text());
}

bool FinalesUniversal::tasasValidas() const {
    // text() returns a copy, so taking out the ampersand does not alter the caption on screen.
    const auto nombre = [](const QLabel* l) { return l->text().remove(u'&'); };
    return cajasTecleadas::importesValidos({{txtPorcIva, nombre(Label18)},
                                            {txtPorcRec, nombre(Label15)},
                                            {txtPorcRet, QStringLiteral("Retención")}});
}

// Has to follow Visualiza_Finales, which decides the boxes shown: a rate whose box is hidden is
// written as "0", so a retention of 15 does not enter the totals of a kind without that row. Each
// box that changes raises its own recalculation, the first ones while the later boxes still hold
// their old rates.
void FinalesUniversal::fijaTasas(double iva, double recargo, double retencion) {
    const auto tasa = [](const QLineEdit* caja, double valor) {
        // isVisibleTo asks whether the box itself was hidden; isVisible would be false for every
        // box until the window is on screen, and all rates would become 0.
        return caja->isVisibleTo(caja->parentWidget()) ? documentos::textoTasa(valor) : QStringLiteral("0");
    };
    pon(txtPorcIva, tasa(txtPorcIva, iva));
    pon(txtPorcRec, tasa(txtPorcRec, recargo));
    pon(txtPorcRet, tasa(txtPorcRet, retencion));
}
