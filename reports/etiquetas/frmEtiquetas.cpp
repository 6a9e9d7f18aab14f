/*
 * Prints article labels from a list of rows whose quantities can be edited first. Entrar and
 * Entrar_Compras turn their source into m_filas and hand it to abre, which resets the selection,
 * repaints the grid and reloads the configuration list. Clicks and quantity changes go through
 * edicionFilas on the state that edicion() bundles, and Imprimir sends the rows with the chosen
 * configuration to the printer. The combo box and m_lista are filled together, so a combo index is
 * also an index into m_lista; code that changes one must change the other.
 */
#include "reports/etiquetas/frmEtiquetas.h"

#include "core/datos/avisos_principal.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"
#include "reports/etiquetas/codigo39.h"
#include "reports/etiquetas/configuracion_etiqueta.h"
#include "reports/etiquetas/edicion_filas.h"
#include "reports/etiquetas/frmListaEtis.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The pointer to the open window. QPointer turns null when the window is destroyed, which
// WA_DeleteOnClose does on closing, so abierta() gives nullptr afterwards and not a dangling
// pointer.
QPointer<frmEtiquetas>& unica() {
    static QPointer<frmEtiquetas> w;
    return w;
}

// A start box: its number rounded half to even; 0 (refused by the sheet
// check) for a text that is no number in range.
int inicio(const QLineEdit* caja) {
    // The range is checked before rounding: 2.5 gives 2, 3.5 gives 4, and 40000 gives 0.
    const std::optional<double> v = vb::LeeTecleadoEntre(caja->text(), -32768, 32767);
    return v ? vb::CInt(*v) : 0;
}

}  // namespace

// Builds the window with no rows; the entry functions fill it later through abre. The object names
// are fixed strings, so anything that finds the widgets by name depends on them.
frmEtiquetas::frmEtiquetas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("frmEtiquetas"));
    setWindowTitle(QStringLiteral("Impresión de etiquetas"));
    setAttribute(Qt::WA_DeleteOnClose);
    aspectoFichas::fondo(this);

    m_txtCodigo = new QLabel(this);
    m_txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    m_txtCodigo->setMinimumWidth(aspectoFichas::px(1935));
    m_txtConcepto = new QLabel(this);
    m_txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    m_txtConcepto->setMinimumWidth(aspectoFichas::px(5175));
    m_txtCantidad = aspectoFichas::caja(this, "txtCantidad");
    auto* introducir = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Picture2"));
    introducir->setToolTip(QStringLiteral("Introducir la línea"));
    connect(introducir, &QPushButton::clicked, this, &frmEtiquetas::Asigna_Cantidad);

    auto* linea = new QGridLayout;
    linea->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Código:")), 0, 0);
    linea->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Concepto:")), 0, 1);
    linea->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Cantidad a imprimir:"), m_txtCantidad), 0, 2);
    linea->addWidget(m_txtCodigo, 1, 0);
    linea->addWidget(m_txtConcepto, 1, 1);
    linea->addWidget(m_txtCantidad, 1, 2);
    linea->addWidget(introducir, 1, 3);

    m_grid = new Rejilla(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setMinimumSize(aspectoFichas::px(9855), aspectoFichas::px(3975));
    // The column is dropped: a click anywhere on a row counts as a click on that row.
    connect(m_grid, &Rejilla::ratonPulsado, this, [this](int fila, int) { pulsaFila(fila); });

    m_txtDefecto = aspectoFichas::caja(this, "txtDefecto");
    m_txtDefecto->setText(QStringLiteral("1"));
    auto* asignar = new QPushButton(QStringLiteral("&Asignar"), this);
    asignar->setObjectName(QStringLiteral("Command4"));
    asignar->setAutoDefault(false);
    connect(asignar, &QPushButton::clicked, this, &frmEtiquetas::Asigna_Cantidad_Todas);
    auto* defecto = new QHBoxLayout;
    defecto->addStretch(1);
    defecto->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Cantidad a imprimir por cada etiqueta:"), m_txtDefecto));
    defecto->addWidget(m_txtDefecto);
    defecto->addWidget(asignar);

    auto* configurar = new QPushButton(QStringLiteral("&Configurar tipo Etiquetas "), this);
    configurar->setObjectName(QStringLiteral("Command1"));
    configurar->setAutoDefault(false);
    configurar->setMinimumSize(aspectoFichas::px(2415), aspectoFichas::px(1215));
    connect(configurar, &QPushButton::clicked, this, [] { frmListaEtis::Entrar(); });
    m_cmbLista = aspectoFichas::comboSimple(this, "cmbLista");
    m_txtXIni = aspectoFichas::caja(this, "txtXIni");
    m_txtXIni->setText(QStringLiteral("1"));
    m_txtYIni = aspectoFichas::caja(this, "txtYIni");
    m_txtYIni->setText(QStringLiteral("1"));
    auto* imprimir = aspectoFichas::boton(this, aspectoFichas::Boton::Imprimir, QStringLiteral("Command26"));
    connect(imprimir, &QPushButton::clicked, this, &frmEtiquetas::imprimeSegunCajas);
    auto* salir = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("command3"));
    connect(salir, &QPushButton::clicked, this, [this] { ui::cierra(this); });

    auto* opciones = new QGridLayout;
    opciones->addWidget(configurar, 0, 0, 3, 1);
    opciones->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("&Imprimir según configuración:"), m_cmbLista), 0, 1);
    opciones->addWidget(m_cmbLista, 0, 2, 1, 3);
    opciones->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Fila inicio impresión:"), m_txtXIni), 1, 1);
    opciones->addWidget(m_txtXIni, 1, 2);
    opciones->addWidget(aspectoFichas::etiqueta(this, QStringLiteral("Columna inicio impresión:"), m_txtYIni), 2, 1);
    opciones->addWidget(m_txtYIni, 2, 2);
    opciones->addWidget(imprimir, 1, 3, 2, 1);
    opciones->addWidget(salir, 1, 4, 2, 1);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(linea);
    todo->addWidget(m_grid, 1);
    todo->addLayout(defecto);
    todo->addLayout(opciones);

    for (QWidget* w : std::initializer_list<QWidget*>{m_txtCantidad, m_txtDefecto, m_txtXIni, m_txtYIni})
        w->installEventFilter(this);
    // Registered here, so abierta() finds the window however it was created.
    unica() = this;
    Prepara_Rejilla();
}

frmEtiquetas* frmEtiquetas::abierta() { return unica().data(); }

frmEtiquetas& frmEtiquetas::Entrar(const Rejilla& oGrid) {
    frmEtiquetas& w = ui::ventana<frmEtiquetas>();
    w.abre(filasEtiquetas::deLocalizador(oGrid));
    return w;
}

frmEtiquetas& frmEtiquetas::Entrar_Compras(const QList<documentos::LineaArticulo>& lineas) {
    QList<filasEtiquetas::Fila> filas;
    filas.reserve(lineas.size());
    // The units of the document line become the number of labels, so a line of 12 units starts
    // with 12.
    for (const documentos::LineaArticulo& l : lineas)
        filas.append({l.codigo, l.concepto, l.unidades});
    frmEtiquetas& w = ui::ventana<frmEtiquetas>();
    w.abre(std::move(filas));
    return w;
}

// Replaces whatever the window showed before. The selection has to be dropped with the old rows,
// since its index would point at an unrelated new row or past the end.
void frmEtiquetas::abre(QList<filasEtiquetas::Fila> filas) {
    m_filas = std::move(filas);
    m_seleccionada = -1;
    m_txtCodigo->clear();
    m_txtConcepto->clear();
    m_txtCantidad->clear();
    Prepara_Rejilla();
    Carga_Lista_Etiquetas();
    aspectoFichas::presenta(this);
    m_grid->setFocus();
}

void frmEtiquetas::Prepara_Rejilla() { filasEtiquetas::paintaRejilla(*m_grid, m_filas); }

void frmEtiquetas::Carga_Lista_Etiquetas() {
    // Asked before creaSiFalta, so the message is about the file as it was found. Loading goes on
    // after the message.
    if (const std::optional<QString> aviso = listaEtiquetas::avisoFichero())
        ui::dialogos().mensaje(*aviso);
    listaEtiquetas::creaSiFalta();
    m_lista = listaEtiquetas::lee();
    m_cmbLista->clear();
    for (const listaEtiquetas::Entrada& e : m_lista)
        m_cmbLista->addItem(e.nombre);
    m_cmbLista->setCurrentIndex(m_lista.isEmpty() ? -1 : 0);
}

// Remembers the chosen entry by its number, because indexes shift when entries are added or
// deleted. With the third entry chosen and the first one deleted, the choice moves from index 2 to
// 1. If the number is gone the first entry is chosen, and an empty list gives -1.
void frmEtiquetas::recargaLista() {
    const int k = m_cmbLista->currentIndex();
    const QString numero = k >= 0 && k < m_lista.size() ? m_lista.at(k).numero : QString();
    m_lista = listaEtiquetas::lee();
    m_cmbLista->clear();
    int elegida = m_lista.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_lista.size(); ++i) {
        m_cmbLista->addItem(m_lista.at(i).nombre);
        if (m_lista.at(i).numero == numero)
            elegida = i;
    }
    m_cmbLista->setCurrentIndex(elegida);
}

// Built anew for each operation, so it carries the current rows and selection. The final 3 is the
// grid column that holds the quantity.
edicionFilas::Edicion frmEtiquetas::edicion() { return {m_filas, m_seleccionada, *m_grid, *m_txtCantidad, 3}; }

void frmEtiquetas::pulsaFila(int fila) {
    switch (edicionFilas::pulsa(edicion(), fila)) {
    case edicionFilas::Pulsacion::Quitada:
        // A row has gone from the list, so the grid is painted again to keep grid rows and m_filas
        // in step.
        Prepara_Rejilla();
        break;
    case edicionFilas::Pulsacion::Elegida:
        // fila is used directly as an index into m_filas, so pulsa must answer Elegida only for a
        // row that exists there; at() does not tolerate one out of range.
        m_txtCodigo->setText(m_filas.at(fila).codigo);
        m_txtConcepto->setText(m_filas.at(fila).concepto);
        break;
    case edicionFilas::Pulsacion::Nada:
        break;
    }
}

void frmEtiquetas::Asigna_Cantidad() {
    // The article shown is cleared only when the quantity was applied; otherwise it stays, so the
    // user can correct the box.
    if (edicionFilas::aplica(edicion())) {
        m_txtCodigo->clear();
        m_txtConcepto->clear();
    }
}

void frmEtiquetas::Asigna_Cantidad_Todas() { (void)edicionFilas::aplicaTodas(edicion(), *m_txtDefecto); }

void frmEtiquetas::imprimeSegunCajas() {
    if (m_cmbLista->currentIndex() < 0)
        return;
    Imprimir(inicio(m_txtXIni), inicio(m_txtYIni));
}

// Compares the numbers as exact text and takes the first match. Without a match the current choice
// is left alone.
bool frmEtiquetas::eligeConfiguracion(const QString& numero) {
    for (int i = 0; i < m_lista.size(); ++i)
        if (m_lista.at(i).numero == numero) {
            m_cmbLista->setCurrentIndex(i);
            return true;
        }
    return false;
}

// An empty Resultado comes back when no configuration is chosen or its number is not valid; in
// both cases nothing reaches the printer. The start cell is passed on unchecked, since the sheet
// check belongs to the print.
impresionEtiquetas::Resultado frmEtiquetas::Imprimir(int filaInicio, int columnaInicio) {
    const int k = m_cmbLista->currentIndex();
    if (k < 0 || k >= m_lista.size())
        return {};
    // A copy, because a reference into m_lista would dangle if recargaLista replaced the list
    // while a message is open.
    const listaEtiquetas::Entrada e = m_lista.at(k);
    if (!listaEtiquetas::numeroValido(e.numero)) {
        ui::dialogos().mensaje(listaEtiquetas::avisoNumero(e));
        return {};
    }
    // Read at each print, so changes saved in the designer apply without reopening this window.
    const etiquetas::Configuracion c = etiquetas::carga(e.numero);
    // The output chosen in the main window, as every printout does.
    emit avisosPrincipal::avisos().fijaImpresora();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const impresionEtiquetas::Resultado r =
        impresionEtiquetas::imprime(impresion::impresora(), c, e.nombre, m_filas, filaInicio, columnaInicio);
    QApplication::restoreOverrideCursor();
    return r;
}

// Only the height of obj matters on entry; its width is ignored and the image is replaced by one
// as wide as the code needs. A refused text returns before obj or the clipboard is touched.
void frmEtiquetas::DrawBarcode(const QString& bc_string, QImage& obj) {
    const codigo39::Codigo c = codigo39::codifica(bc_string);
    if (!c.valido())
        return;
    const int alto = std::max(1, obj.height());
    // Pixels per module, rounded half to even: height 100 gives 2.5 and so 2, height 120 gives 3,
    // and height 20 gives 0, raised to 1.
    const int n = std::max(1, vb::CInt(alto / 40.0));
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(8);
    letra.setBold(true);
    const QFontMetricsF m(letra);
    const double th = m.height();
    const int ancho = int(c.modulos.size()) * n;
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The bars stop one and a half text heights above the bottom. With height 100 and text height
    // 12 they end at 82; an image too short for that gets bars of height 0.
    const double y2 = alto - 1.5 * th;
    for (size_t i = 0; i < c.modulos.size(); ++i)
        if (c.modulos[i])
            p.fillRect(QRectF(double(i) * n, 0, n, std::max(0.0, y2)), Qt::black);
    p.setFont(letra);
    p.setPen(Qt::black);
    // drawText places the baseline, so the ascent is added to the top of the text. In the same
    // example the text runs from 85 to 97, leaving a quarter of a text height above and below.
    p.drawText(QPointF((ancho - m.horizontalAdvance(c.texto)) / 2, y2 + 0.25 * th + m.ascent()), c.texto);
    // Painting must be finished before the image is handed to obj and the clipboard.
    p.end();
    obj = img;
    if (QClipboard* portapapeles = QGuiApplication::clipboard()) {
        portapapeles->clear();
        portapapeles->setImage(img);
    }
}

void frmEtiquetas::teclaCerrar() { ui::cierra(this); }

// Enter in the quantity box applies the quantity in eventFilter, so it must not also move to the
// next field.
bool frmEtiquetas::enterPasaDeCampo(QWidget* campo) const { return campo != m_txtCantidad; }

bool frmEtiquetas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_txtCantidad && ui::esEnter(evento)) {
        Asigna_Cantidad();
        // True ends the handling of the key here, so the box does not see the Enter as well.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
