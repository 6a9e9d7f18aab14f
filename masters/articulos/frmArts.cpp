/*
 * Runs the article card: one window that adds, edits and deletes articles and, when a document
 * asks, returns the new article to one of its lines. Loading goes from articulos::carga through
 * Muestra into the boxes; saving goes back through recogeCajas, articuloDeCajas and alta to
 * articulos::guarda. The captions of cmdAdd and Command2 hold the mode, new or edit. Sale prices
 * live in m_pBase and m_pBaseImp by level, and the boxes show just the level picked, so
 * Guarda_Nivel has to run after a price changes. Tax conversions hang on leaving a box, and
 * recogeCajas completes one still pending.
 */
#include "masters/articulos/frmArts.h"

#include "core/ajustes/conf_gral.h"
#include "core/basico/conversiones.h"
#include "core/basico/estado.h"
#include "core/basico/filas.h"
#include "core/basico/impuestos.h"
#include "core/datos/bases.h"
#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "masters/articulos/articulo_codigos.h"
#include "masters/articulos/avisos_articulos.h"
#include "masters/articulos/frmCPrecios.h"
#include "masters/tecnicos/frmDetExTecn.h"
#include "masters/tecnicos/material_entregado.h"
#include "masters/comun/monedas.h"
#include "masters/articulos/niveles.h"
#include "masters/articulos/receptor_articulo.h"
#include "masters/comun/tablas_nombres.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/tecleado.h"
#include "platform/vb/numeros.h"
#include "platform/ui/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmArts> g_tarjeta;

// enEdicion compares the caption of cmdAdd with kNuevo, so these texts are state as well as
// labels: any other caption there means edit mode.
const QString kNuevo = QStringLiteral("&Aceptar");
const QString kRestaurar = QStringLiteral("&Restaurar");
const QString kModificar = QStringLiteral("&Modificar");
const QString kBorrar = QStringLiteral("&Borrar");

db::Base ventas() {
    return Basico::abreBase(articulos::kVentas);
}

// An unset optional stands for a box left empty, which is different from a zero: in valorSiHay an
// empty text gives no value and "0" gives 0.
std::optional<QString> siHay(const QString& texto) {
    return texto.isEmpty() ? std::nullopt : std::optional<QString>(texto);
}

std::optional<double> valorSiHay(const QString& texto) {
    return texto.isEmpty() ? std::nullopt : std::optional<double>(precios::valor(texto));
}

QString importe(const std::optional<double>& v) {
    return v ? Basico::Formato_Importe(*v) : QString();
}

}  // namespace

frmArts::frmArts(QWidget* padre) : QWidget(padre) {
    g_tarjeta = this;
    setObjectName(QStringLiteral("frmArts"));
    setWindowTitle(QStringLiteral("Artículos"));
    aspectoDialogo::marcoFijo(this, Qt::Window);
    m_f.construye(this);
    conecta();
    ordenDeFoco();
    m_f.Label3->hide();
    setFixedSize(sizeHint());
    // The three mode buttons lie below the visible area.
    for (QPushButton* b : {m_f.cmdAdd, m_f.Command2, m_f.cmdClose})
        b->move(0, height() + 40);

    // Levels: read once, for as long as the card stays open.
    m_numNiveles = niveles::Devuelve_Nivel_Precios();
    // The signals are connected by now: the first item takes the index from -1 to 0 and runs
    // Muestra_Nivel while the level lists are still empty. QStringList::value then gives an empty
    // text instead of failing.
    for (int i = 1; i <= m_numNiveles; ++i)
        m_f.cmbNivelP->addItem(QString::number(i));
    m_f.Picture3->setVisible(m_numNiveles > 1);
    vaciaNiveles();
    // The code proposal follows Conf_Gral.ini as read; what the read found
    // wrong there is said as the card opens, or no code would be proposed
    // without a word.
    const ConfGral conf = ConfGral::Carga_Conf_Gral();
    m_formatoCodigo = conf.Formato_Codigo_Articulos();
    if (const QString aviso = conf.lectura.aviso(); !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    m_f.Label4->setText(QStringLiteral(" &") + Basico::Nombre_Moneda1 + u's');
    m_f.Label10->setText(QStringLiteral(" &") + Basico::Nombre_Moneda2 + u's');
    RellenaUbicaciones();
    AsignaCodigo();
    AsignaCodInt();
    ActualizaMarcas();
    ActualizaFamilias();
    ActualizaProveedores();
    m_tasa = Basico::Tipos_Impuestos[1];
    m_f.control->setChecked(true);
    QApplication::restoreOverrideCursor();
}

frmArts::~frmArts() = default;

void frmArts::conecta() {
    connect(m_f.cmdOk, &QPushButton::clicked, this, &frmArts::Aceptar);
    connect(m_f.Command7, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_f.cmdClose, &QPushButton::clicked, this, [this] { ui::cierra(this); });
    connect(m_f.Command3, &QPushButton::clicked, this, &frmArts::calculadora);
    connect(m_f.Label3, &EtiquetaPulsable::pulsada, this,
            [this] { frmDetExTecn::Entrar(m_f.concepto->text(), QString()); });
    connect(m_f.command1, &QPushButton::clicked, this, [this] {
        // command1 can be uncovered in new mode too, where there is nothing to delete and it
        // clears the card instead.
        if (enEdicion())
            borraConPregunta(false);
        else
            Restaura();
    });
    connect(m_f.command6, &QPushButton::clicked, this, &frmArts::Restaura);
    connect(m_f.Command2, &QPushButton::clicked, this, [this] {
        if (enEdicion())
            borraConPregunta(true);
        else
            Restaura();
    });
    // The access key of the hidden accept: the save without the extras of
    // cmdOk (no hand-back, no fresh code proposal, the card stays open).
    connect(m_f.cmdAdd, &QPushButton::clicked, this, [this] {
        const bool edicion = enEdicion();
        if (!recogeCajas())
            return;
        if (!alta())
            return;
        // No fresh proposal is read on this path, so the counter moves here: code 8 proposed and
        // saved leaves it at 8 in alta, and the next card offers 9.
        if (!edicion)
            ++m_siguienteCodigo;
        trasGuardarOBorrar(false);
        if (edicion)
            modoNuevo();
    });
    connect(m_f.cmbNivelP, &QComboBox::currentIndexChanged, this, [this] { Muestra_Nivel(); });
    // textEdited comes from typing, not from setText, so the box remembered is the last one the
    // user changed and not one filled by a conversion.
    for (QLineEdit* c : {m_f.puc, m_f.puciva, m_f.PVP, m_f.pvpIva})
        connect(c, &QLineEdit::textEdited, this, [this, c] { m_precioPendiente = c; });
    for (QLineEdit* c : {m_f.puc, m_f.puciva, m_f.PVP, m_f.pvpIva, m_f.concepto, m_f.maximas})
        c->installEventFilter(this);
    m_f.observaciones->installEventFilter(this);
    // An editable combo gives the keyboard to its inner line edit, so the length limits in
    // eventFilter must watch that object.
    for (QComboBox* c : {m_f.marca, m_f.familia, m_f.proveedor})
        c->lineEdit()->installEventFilter(this);
}

void frmArts::ordenDeFoco() {
    // Enter follows the Tab order: the data boxes, then the prices and
    // the stock; pvpIva goes back to puc (eventFilter).
    QWidget* orden[] = {m_f.codigo, m_f.txtReferencia, m_f.concepto, m_f.marca,     m_f.familia,
                        m_f.proveedor, m_f.cmbUbicacion, m_f.observaciones, m_f.puc, m_f.PVP,
                        m_f.actuales, m_f.minimas, m_f.maximas, m_f.puciva, m_f.pvpIva};
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

bool frmArts::enterPasaDeCampo(QWidget* campo) const {
    // Remarks take Enter as a new line, the maximum does nothing with it,
    // and the price with taxes goes back to the purchase price.
    if (campo == m_f.observaciones || campo == m_f.maximas || campo == m_f.pvpIva)
        return false;
    return ConTeclas::enterPasaDeCampo(campo);
}

bool frmArts::enEdicion() const {
    return m_f.cmdAdd->text() != kNuevo;
}

frmArts& frmArts::Entrar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmArts& w = ui::ventana<frmArts>();
    QApplication::restoreOverrideCursor();
    // Back to plain use even if the card was already open for a document; AbreParaLinea sets 2
    // after this call.
    w.iMision = 1;
    w.show();
    Basico::Centra_Formulario(&w);
    w.raise();
    w.activateWindow();
    return w;
}

namespace {

// A card with unsaved changes is replaced only when the user agrees.
bool dejaCambios(const frmArts& w) {
    return !w.hayCambios() ||
           ui::dialogos().pregunta(QStringLiteral("La ficha del artículo tiene cambios sin guardar.\n"
                                                  "¿Desea descartarlos para abrir el artículo elegido?"),
                                   ui::kTituloAtencion, ui::Icono::Aviso);
}

}  // namespace

// A picture of what the user can change, compared whole by hayCambios. The level lists are
// included because a price changed on a level no longer shown is not in the boxes.
QStringList frmArts::textosCajas() const {
    QStringList t = {m_f.codigo->text(),          m_f.txtReferencia->text(),     m_f.concepto->text(),
                     m_f.cmbUbicacion->currentText(), m_f.marca->currentText(),  m_f.familia->currentText(),
                     m_f.proveedor->currentText(), m_f.observaciones->toPlainText(), m_f.actuales->text(),
                     m_f.minimas->text(),          m_f.maximas->text(),           m_f.PVP->text(),
                     m_f.puc->text(),              m_f.puciva->text(),            m_f.pvpIva->text(),
                     m_f.control->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                     m_f.chEspecifica->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    return t + m_pBase + m_pBaseImp;
}

bool frmArts::hayCambios() const {
    return textosCajas() != m_mostrado;
}

frmArts& frmArts::Abre(qint64 cint) {
    // Loaded afresh: Muestra fills only the boxes whose columns hold a value.
    if (g_tarjeta && !dejaCambios(*g_tarjeta))
        return *g_tarjeta;
    if (g_tarjeta) {
        // A plain copy, since g_tarjeta goes null as the card is destroyed. The delete is
        // immediate so that the old card is gone before Entrar runs.
        frmArts* vieja = g_tarjeta;
        ui::cierra(vieja);
        delete vieja;
    }
    frmArts& w = Entrar();
    w.modoEdicion();
    w.Muestra(cint);
    return w;
}

frmArts& frmArts::MuestraEnTarjeta(qint64 cint) {
    if (!g_tarjeta)
        return Abre(cint);
    frmArts& w = *g_tarjeta;
    if (!dejaCambios(w))
        return w;
    // Muestra skips empty columns, so without this the brand or supplier of the previous article
    // would stay in the boxes and be saved with the new one.
    w.Restaura();
    w.modoEdicion();
    w.Muestra(cint);
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

frmArts& frmArts::AbreParaLinea(ReceptorArticulo& receptor, int fila, const QString& codigo,
                                const QString& concepto, const QString& precio, int signoStock) {
    frmArts& w = Entrar();
    if (w.enEdicion()) {
        // Its save must add an article, never overwrite the one being edited.
        w.trasGuardarOBorrar();
        w.modoNuevo();
        w.m_f.command6->hide();
    }
    w.iMision = 2;
    w.iPos = fila;
    w.m_receptor = &receptor;
    if (!codigo.isEmpty())
        w.m_f.codigo->setText(codigo);
    w.m_f.concepto->setText(concepto);
    // A sign of 1 puts the price in the sale box, another sign in the purchase box. A ticket's
    // sale price goes through sinImpuestosTicket first, because PVP holds the price without taxes.
    QLineEdit* caja = signoStock == 1 ? w.m_f.PVP : w.m_f.puc;
    caja->setText(receptor.Nombre_Form() == QLatin1String("Ticket") && signoStock == 1
                      ? precios::sinImpuestosTicket(precio, Basico::Tipos_Impuestos[1], Basico::Tipos_Impuestos[2])
                      : precio);
    // setText sends no focus event, so the price with taxes and the level slot are brought up to
    // date by hand.
    w.salePrecio(caja);
    w.m_f.marca->setFocus();
    return w;
}

void frmArts::fijaPrecioCompra(double precio) {
    m_f.puc->setText(monedas::Formato_Moneda_Articulo(Basico::Moneda_Trabajo, precio));
    // As leaving it for the price with taxes and coming back.
    salePrecio(m_f.puc);
    salePrecio(m_f.puciva);
    m_f.puc->setFocus();
}

void frmArts::olvidaReceptor(const ReceptorArticulo* receptor) {
    // The card holds a bare pointer, so a document must call this before it goes away. Another
    // document's call leaves the current receiver alone.
    if (g_tarjeta && g_tarjeta->m_receptor == receptor) {
        g_tarjeta->m_receptor = nullptr;
        g_tarjeta->iMision = 1;
    }
}

void frmArts::modoNuevo() {
    m_f.cmdAdd->setText(kNuevo);
    m_f.Command2->setText(kRestaurar);
}

void frmArts::modoEdicion() {
    m_f.cmdAdd->setText(kModificar);
    m_f.Command2->setText(kBorrar);
    // Uncovers command1, which in this mode deletes.
    m_f.command6->hide();
}

void frmArts::ponTexto(QComboBox* caja, const QString& texto) {
    caja->setEditText(texto);
}

void frmArts::Muestra(qint64 codigoPrivado) {
    articulos::Articulo a;
    const db::Resultado r = articulos::carga(codigoPrivado, m_numNiveles, a);
    if (!r) {
        // With -1 in edit mode alta refuses to save, so boxes with nothing loaded behind them
        // cannot overwrite an article. A missing article is left unsaid here; other errors are
        // shown.
        m_cintActual = -1;
        m_f.Label3->hide();
        if (r.texto != articulos::kNoEncontrado)
            ui::dialogos().mensaje(r.completo());
    } else {
        m_cintActual = codigoPrivado;
        // Kept whole as the base for saving: articuloDeCajas starts from it, so fields without a
        // box keep their values.
        m_original = a;
        if (!a.concepto.isEmpty())
            m_f.concepto->setText(a.concepto);
        ponTexto(m_f.cmbUbicacion, a.ubicacion);
        // A Null or empty code shows as empty, not as the code proposed.
        m_f.codigo->setText(a.codigo);
        m_f.txtReferencia->setText(a.referencia);
        if (a.marca && !a.marca->isEmpty())
            ponTexto(m_f.marca, *a.marca);
        if (a.familia && !a.familia->isEmpty())
            ponTexto(m_f.familia, *a.familia);
        if (a.proveedor && !a.proveedor->isEmpty())
            ponTexto(m_f.proveedor, *a.proveedor);
        if (a.observaciones && !a.observaciones->isEmpty())
            m_f.observaciones->setPlainText(*a.observaciones);
        const auto numero = [](QLineEdit* caja, const std::optional<double>& v) {
            if (v)
                caja->setText(Basico::Numero_SQL(*v));
        };
        numero(m_f.actuales, a.existencias);
        numero(m_f.minimas, a.minimas);
        numero(m_f.maximas, a.maximas);
        // The text as shown, to be compared with the box on saving. Shown 5 and still 5 means no
        // stock is written, so a sale that meanwhile left 3 stands; 7 typed writes 7.
        m_existenciasMostradas = m_f.actuales->text();
        m_f.PVP->setText(importe(a.pvp1));
        m_tasa = a.iva ? *a.iva : Basico::Tipos_Impuestos[1];

        // Level 1 must already be picked when Muestra runs, as it is on a new card and after
        // Restaura. Otherwise this would fire Muestra_Nivel and put the old level 1 price over the
        // PVP just filled.
        m_f.cmbNivelP->setCurrentIndex(0);
        vaciaNiveles();
        Guarda_Nivel();
        // Level keys index the lists directly. These have m_numNiveles + 1 slots, and carga was
        // given that same m_numNiveles, so a key must not exceed it.
        for (auto it = a.niveles.cbegin(); it != a.niveles.cend(); ++it) {
            m_pBase[it.key()] = Basico::Formato_Importe(it->base);
            m_pBaseImp[it.key()] = Basico::Formato_Importe(it->conImpuestos);
        }
        const bool moneda1 = Basico::trabajaEnMoneda1();
        m_f.puc->setText(importe(moneda1 ? a.puc1 : a.puc2));
        m_f.puciva->setText(importe(moneda1 ? a.pucIva1 : a.pucIva2));
        m_f.control->setChecked(a.controlAlmacen);
        if (a.especifica)
            m_f.chEspecifica->setChecked(*a.especifica == 1);
        Muestra_Existencias_Tecnicos();
    }
    // Leaving the boxes without taxes recomputes those with taxes.
    salePrecio(m_f.PVP);
    salePrecio(m_f.puc);
    m_f.codigo->setFocus();
    // Taken last, so that the conversions just made do not count as changes by the user.
    m_mostrado = textosCajas();
}

void frmArts::Muestra_Existencias_Tecnicos() {
    const float u = frmMatTecn::Devuelve_Existencias_Entregadas_Tecnicos_Articulo(m_f.codigo->text());
    m_f.Label3->setText(frmMatTecn::textoEntregadas(u));
    m_f.Label3->setVisible(u > 0);
}

void frmArts::Restaura() {
    m_f.codigo->setFocus();  // a price box left now converts what it held
    m_f.codigo->setText(articulos::codigoConFormato(m_siguienteCodigo, m_formatoCodigo));
    for (QLineEdit* c : {m_f.concepto, m_f.txtReferencia, m_f.PVP, m_f.puc, m_f.puciva, m_f.pvpIva, m_f.actuales,
                         m_f.minimas, m_f.maximas})
        c->clear();
    m_f.observaciones->clear();
    for (QComboBox* c : {m_f.familia, m_f.cmbUbicacion, m_f.marca, m_f.proveedor})
        c->setEditText(QString());
    m_f.control->setChecked(true);
    m_f.chEspecifica->setChecked(false);
    // Emptied before the picker returns to level 1: if the index changes, Muestra_Nivel then
    // brings blanks and not the price of the last article.
    vaciaNiveles();
    m_f.cmbNivelP->setCurrentIndex(0);
    m_original = articulos::Articulo{};
    m_existenciasMostradas.clear();
    m_f.Label3->hide();
    m_precioPendiente = nullptr;
    // A new article converts at the first tax rate, not at the last one shown.
    m_tasa = Basico::Tipos_Impuestos[1];
    m_mostrado = textosCajas();
}

void frmArts::AsignaCodigo() {
    m_siguienteCodigo = 0;
    if (!m_formatoCodigo.isEmpty()) {
        db::Base v = ventas();
        // Codes that cannot be read propose from 1; the check refuses a
        // code that exists.
        m_siguienteCodigo = (v.estaAbierta() ? articulos::mayorCodigo(v, m_formatoCodigo) : std::nullopt).value_or(0) + 1;
    }
    m_f.codigo->setText(articulos::codigoConFormato(m_siguienteCodigo, m_formatoCodigo));
}

void frmArts::AsignaCodInt() {
    db::Base v = ventas();
    const std::optional<qint64> n =
        v.estaAbierta() ? articulos::siguienteCInt(v, Basico::Valores_ConfGen[2] == 1) : std::nullopt;
    // Only shown: a new article takes its number when it is saved.
    m_cintActual = n.value_or(-1);
}

QString frmArts::Valida() {
    db::Base v = ventas();
    if (!v.estaAbierta())
        return db::Resultado::de(v).texto;
    articulos::Comprobacion c;
    c.codigo = m_f.codigo->text();
    c.concepto = m_f.concepto->text();
    c.precios = QStringList{m_f.PVP->text(), m_f.puc->text(), m_f.puciva->text(), m_f.pvpIva->text()};
    // The article being edited must not be taken for a repeat of itself; a new one has no row to
    // leave out.
    c.propio = enEdicion() ? m_cintActual : -1;
    // Read again at each check, so a changed setting counts without reopening the card; the code
    // format is read just once, in the constructor.
    c.repiteConceptos = ConfGral::Carga_Conf_Gral().boRepite_Conceptos_Articulos();
    return articulos::Valida(v, c);
}

articulos::Articulo frmArts::articuloDeCajas() const {
    const bool edicion = enEdicion();
    articulos::Articulo a = edicion ? m_original : articulos::Articulo{};
    a.cint = edicion ? m_cintActual : -1;
    a.codigo = m_f.codigo->text();
    a.referencia = m_f.txtReferencia->text();
    a.concepto = m_f.concepto->text();
    a.ubicacion = m_f.cmbUbicacion->currentText();
    // An emptied box leaves the stored value as it was.
    a.marca = siHay(m_f.marca->currentText());
    a.familia = siHay(m_f.familia->currentText());
    a.proveedor = siHay(m_f.proveedor->currentText());
    a.observaciones = siHay(m_f.observaciones->toPlainText());
    // Stock is written only when the user changed it: documents move it
    // while the card stays open.
    a.existencias = edicion && m_f.actuales->text() == m_existenciasMostradas ? std::nullopt
                                                                               : valorSiHay(m_f.actuales->text());
    a.minimas = valorSiHay(m_f.minimas->text());
    a.maximas = valorSiHay(m_f.maximas->text());
    // Level 1 comes from its slot and not from the PVP box, which can show another level. The same
    // figure goes to both currencies.
    a.pvp1 = a.pvp2 = valorSiHay(m_pBase.value(1));
    a.ticket1 = a.ticket2 = precios::valor(m_pBaseImp.value(1));
    a.puc1 = a.puc2 = precios::valor(m_f.puc->text());
    a.pucIva1 = a.pucIva2 = precios::valor(m_f.puciva->text());
    a.iva = m_tasa;
    a.controlAlmacen = m_f.control->isChecked();
    a.especifica = m_f.chEspecifica->isChecked() ? 1 : 0;
    a.niveles.clear();
    // Level 1 is already in pvp1 and ticket1, so the map begins at 2: three levels give keys 2 and
    // 3, one level gives an empty map.
    for (int i = 2; i <= m_numNiveles; ++i)
        a.niveles.insert(i, {precios::valor(m_pBase.value(i)), precios::valor(m_pBaseImp.value(i))});
    return a;
}

bool frmArts::alta() {
    if (enEdicion() && m_cintActual < 0) {
        ui::dialogos().mensaje(articulos::kYaNoExiste);
        return false;
    }
    m_f.cmbNivelP->setCurrentIndex(0);
    // Called outright because the signal does not come when the index is already 0. Whatever the
    // boxes show is replaced from the slots, so a typed price must have reached Guarda_Nivel
    // before; recogeCajas sees to that.
    Muestra_Nivel();
    articulos::Articulo a = articuloDeCajas();
    // The count of now, never above the one the card was loaded with.
    const int ahora = niveles::Devuelve_Nivel_Precios();
    // Opened with 3 levels: 5 now gives 3, since the card holds no prices for the others; 2 now
    // gives 2; 0 or 1 gives 1.
    const int numNiveles = ahora >= 2 ? std::min(ahora, m_numNiveles) : 1;
    if (const db::Resultado r = articulos::guarda(a, numNiveles); !r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Error);
        return false;
    }
    m_cintActual = a.cint;
    bool esNumero = false;
    const double v = vb::CDbl(a.codigo, &esNumero);
    // Proposal 8 and typed code 20 move the next proposal to 21. A code that is not a number, or
    // lies below the proposal, leaves it as it is.
    if (esNumero && v > m_siguienteCodigo)
        m_siguienteCodigo = qint64(vb::Round(v + 1));
    emit articulos::avisos().guardado(a.cint);
    return true;
}

void frmArts::Borrar(qint64 cint) {
    if (const db::Resultado r = articulos::elimina(cint); !r) {
        ui::dialogos().mensaje(r.completo(), ui::Icono::Error);
        return;
    }
    emit articulos::avisos().borrado(cint);
}

// Restaura goes last: it writes the code that AsignaCodigo has just worked out and clears the
// texts that the list refills preserve. The mode is left as it was, so callers that come from
// editing call modoNuevo themselves.
void frmArts::trasGuardarOBorrar(bool proponeCodigo) {
    if (proponeCodigo)
        AsignaCodigo();
    AsignaCodInt();
    RellenaUbicaciones();
    ActualizaMarcas();
    ActualizaFamilias();
    ActualizaProveedores();
    Restaura();
}

bool frmArts::recogeCajas() {
    // An access key can save without the box losing the focus, so its conversion has not run yet.
    // Valida and the save read the boxes and slots that it fills.
    if (m_precioPendiente)
        salePrecio(m_precioPendiente);
    // Edits are checked too: a code or concept must not be emptied or
    // repeated. A refused card stays open with what was typed.
    if (const QString m = Valida(); !m.isEmpty()) {
        ui::dialogos().mensaje(m, ui::Icono::Aviso);
        // Same order as the list given to precioNoValido, whose answer is an index into it.
        QLineEdit* const cajas[] = {m_f.PVP, m_f.puc, m_f.puciva, m_f.pvpIva};
        if (const int i = articulos::precioNoValido({m_f.PVP->text(), m_f.puc->text(), m_f.puciva->text(),
                                                     m_f.pvpIva->text()});
            m == articulos::kPrecioNoValido && i >= 0)
            cajas[i]->setFocus();
        return false;
    }
    const std::pair<QLineEdit*, const char*> existencias[] = {
        {m_f.actuales, "Existencias actuales"}, {m_f.minimas, "Existencias mínimas"}, {m_f.maximas, "Existencias máximas"}};
    for (const auto& [caja, nombre] : existencias)
        if (!vb::LeeTecleado(caja->text())) {
            ui::dialogos().mensaje(vb::AvisoTecleado(QString::fromUtf8(nombre)), ui::Icono::Aviso);
            caja->setFocus();
            return false;
        }
    return true;
}

void frmArts::Aceptar() {
    const bool edicion = enEdicion();
    if (!recogeCajas())
        return;
    // Prices and code are copied before alta, which switches the card to level 1: the document
    // line gets the price of the level the user was looking at.
    const precios::Cajas cajas = cajasPrecio();
    const QString codigo = m_f.codigo->text();
    if (!alta())
        return;
    if (!edicion && iMision == 2) {
        if (m_receptor) {
            const double p = precios::precioParaLinea(m_receptor->Nombre_Form(), cajas);
            m_receptor->recibeArticulo(iPos, codigo, Basico::Formato_Importe(float(p)),
                                       precios::totalLinea(m_receptor->unidadesLinea(iPos), p,
                                                           m_receptor->descuentoLinea(iPos)));
        }
        ui::cierra(this);
        return;
    }
    if (!edicion)
        ++m_siguienteCodigo;
    trasGuardarOBorrar();
    if (edicion)
        modoNuevo();
}

precios::Cajas frmArts::cajasPrecio() const {
    // The order is that of the fields in precios::Cajas. All four are texts, so swapped ones would
    // compile without a word.
    return {m_f.puc->text(), m_f.puciva->text(), m_f.PVP->text(), m_f.pvpIva->text()};
}

void frmArts::borraConPregunta(bool volverSiempre) {
    const bool si = ui::dialogos().pregunta(QStringLiteral("¿ Está seguro de borrar el presente artículo ?"),
                                            ui::kTituloAtencion, ui::Icono::Ninguno);
    // From command1 a no leaves the card as it was; from Command2 it drops the edits and goes back
    // to a new article.
    if (!si && !volverSiempre)
        return;
    if (si)
        Borrar(m_cintActual);
    trasGuardarOBorrar();
    modoNuevo();
    if (!volverSiempre)
        m_f.command6->show();
}

void frmArts::ActualizaPrecios(int Corrector, int Opcion, double Porcentaje) {
    const precios::Cajas c = precios::ActualizaPrecios(Corrector, Opcion, float(Porcentaje), cajasPrecio());
    // All four boxes are set here, since setText starts no conversion. The level slot is left to
    // calculadora, which calls Guarda_Nivel afterwards.
    m_f.puc->setText(c.puc);
    m_f.puciva->setText(c.puciva);
    m_f.PVP->setText(c.pvp);
    m_f.pvpIva->setText(c.pvpIva);
}

void frmArts::calculadora() {
    if (const std::optional<calculadora::Regla> r = frmCPrecios::Entrar())
        ActualizaPrecios(r->corrector(), r->opcion(), r->porcentaje);
    Guarda_Nivel();
}

int frmArts::nivelMostrado() const {
    // Index 2 is level 3; an empty picker, index -1, counts as level 1.
    return std::max(0, m_f.cmbNivelP->currentIndex()) + 1;
}

void frmArts::vaciaNiveles() {
    // Slot 0 is unused so that the level number is the index: 3 levels take 4 slots.
    m_pBase = QStringList(m_numNiveles + 1);
    m_pBaseImp = QStringList(m_numNiveles + 1);
}

void frmArts::Muestra_Nivel() {
    const int k = nivelMostrado();
    m_f.PVP->setText(m_pBase.value(k));
    m_f.pvpIva->setText(m_pBaseImp.value(k));
}

void frmArts::Guarda_Nivel() {
    const int k = nivelMostrado();
    // With m_numNiveles at 0 the lists hold just slot 0, and level 1 has nowhere to be stored.
    if (k < m_pBase.size()) {
        m_pBase[k] = m_f.PVP->text();
        m_pBaseImp[k] = m_f.pvpIva->text();
    }
}

void frmArts::salePrecio(QWidget* caja) {
    if (caja == m_precioPendiente)
        m_precioPendiente = nullptr;
    // Each price box rewrites its partner by setText, which sends no focus event, so the two do
    // not call each other in turn. Other widgets, and a null from the cast in eventFilter, match
    // nothing.
    if (caja == m_f.puc)
        m_f.puciva->setText(precios::pucConImpuestos(m_f.puc->text(), m_tasa));
    else if (caja == m_f.puciva)
        m_f.puc->setText(precios::pucSinImpuestos(m_f.puciva->text(), m_tasa));
    else if (caja == m_f.PVP)
        m_f.pvpIva->setText(precios::pvpConImpuestos(m_f.PVP->text(), m_tasa));
    else if (caja == m_f.pvpIva)
        m_f.PVP->setText(precios::pvpSinImpuestos(m_f.pvpIva->text(), m_tasa));
    else
        return;
    // Purchase prices have no levels, so just the sale pair has a slot to update.
    if (caja == m_f.PVP || caja == m_f.pvpIva)
        Guarda_Nivel();
}

void frmArts::llenaLista(QComboBox* caja, nombres::Tabla tabla, bool sinVacios) {
    // Saved because clear wipes the edit text, and the first name added to an empty combo becomes
    // its current text.
    const QString texto = caja->currentText();
    db::Base v = ventas();
    caja->clear();
    // A table that cannot be read leaves its list empty.
    if (v.estaAbierta())
        caja->addItems(nombres::lista(v, tabla, sinVacios).nombres);
    caja->setEditText(texto);
}

void frmArts::RellenaUbicaciones() {
    llenaLista(m_f.cmbUbicacion, nombres::Tabla::Ubicacion, true);
}

void frmArts::ActualizaMarcas() {
    llenaLista(m_f.marca, nombres::Tabla::Marca, true);
}

void frmArts::ActualizaFamilias() {
    llenaLista(m_f.familia, nombres::Tabla::Familia, true);
}

void frmArts::ActualizaProveedores() {
    llenaLista(m_f.proveedor, nombres::Tabla::Proveedores, false);
}

bool frmArts::eventFilter(QObject* objeto, QEvent* evento) {
    // Every box turns yellow with the focus but the maximum.
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == m_f.observaciones)
            ui::resalta(m_f.observaciones);
        else if (objeto == m_f.maximas)
            ui::quitaResalte(m_f.maximas);
        return false;
    }
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_f.observaciones)
            ui::quitaResalte(m_f.observaciones);
        salePrecio(qobject_cast<QWidget*>(objeto));
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString t = tecla->text();
    if (objeto == m_f.pvpIva && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        m_f.puc->setFocus();
        return true;
    }
    if ((objeto == m_f.puc || objeto == m_f.puciva || objeto == m_f.PVP || objeto == m_f.pvpIva) &&
        t == QLatin1String(",")) {
        // A decimal comma is entered as a point: typing 12,5 leaves 12.5. Returning true stops the
        // comma itself.
        static_cast<QLineEdit*>(objeto)->insert(QStringLiteral("."));
        return true;
    }
    if (objeto == m_f.concepto && (t == QLatin1String("'") || t == QLatin1String("\"")))
        return true;
    // Brand and family take no more once longer than 28 characters, the
    // supplier once at 100; Backspace and Delete still shorten them.
    const bool borra = tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete;
    // The limit applies just to printable keys, so arrows and Tab pass. A brand of 28 characters
    // still takes one more, to 29; a supplier of 100 takes none. For the remarks the cast gives
    // null, which matches no box.
    if (!t.isEmpty() && !borra && t.at(0).isPrint()) {
        auto* caja = qobject_cast<QLineEdit*>(objeto);
        if (caja == m_f.marca->lineEdit() || caja == m_f.familia->lineEdit())
            return caja->text().size() > 28;
        if (caja == m_f.proveedor->lineEdit())
            return caja->text().size() >= 100;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmArts::closeEvent(QCloseEvent* evento) {
    // The article lists of documents read the database as they are typed
    // into: nothing to reload; the document refreshes its own lists.
    if (iMision == 2 && m_receptor)
        m_receptor->tarjetaCerrada();
    // Dropped after the notice, so that a card shown again later does not call a document that may
    // be gone.
    m_receptor = nullptr;
    iMision = 1;
    QWidget::closeEvent(evento);
}
