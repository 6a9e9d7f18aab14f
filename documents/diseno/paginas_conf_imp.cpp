/*
 * Builds the tabbed pages on which a document layout is edited and enters their controls in a hash
 * by name, so that other code can reach a box without knowing its page. construye() makes one
 * Constructor on the caller's hash and passes it to one function per page; its helpers create,
 * name and register the boxes, and rejilla() lays them out in rows. A box meets its line in
 * mapa_diseno only through its name, so a rename has to be made in both places. No values are
 * filled in and no signals connected here.
 */
#include "documents/diseno/paginas_conf_imp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace paginasConfImp {

namespace {

// Creates controls and registers them as it goes. It owns nothing: each widget belongs to the
// parent passed in, and the hash, held by reference, keeps plain pointers that are valid only
// while the widgets exist. Names must be unique across the pages, since inserting a name again
// replaces the earlier pointer.
class Constructor {
public:
    explicit Constructor(QHash<QString, QWidget*>& cajas) : m_cajas(cajas) {}

    QLineEdit* caja(QWidget* padre, const char* nombre, int ancho = 56) {
        auto* c = new QLineEdit(padre);
        c->setObjectName(QLatin1String(nombre));
        c->setFixedWidth(ancho);
        m_cajas.insert(QLatin1String(nombre), c);
        return c;
    }
    QPlainTextEdit* texto(QWidget* padre, const char* nombre, int alto) {
        auto* c = new QPlainTextEdit(padre);
        c->setObjectName(QLatin1String(nombre));
        c->setFixedHeight(alto);
        // Without this, Tab would type a tab character into the text instead of moving to the next
        // box.
        c->setTabChangesFocus(true);
        m_cajas.insert(QLatin1String(nombre), c);
        return c;
    }
    QCheckBox* marca(QWidget* padre, const char* nombre, const QString& titulo = QString()) {
        auto* c = new QCheckBox(titulo, padre);
        c->setObjectName(QLatin1String(nombre));
        m_cajas.insert(QLatin1String(nombre), c);
        return c;
    }
    // Labels made here are not registered. An amigo must already exist, which is why callers
    // create that box before the label that precedes it in the row.
    static QLabel* etiqueta(QWidget* padre, const QString& t, QWidget* amigo = nullptr) {
        auto* e = new QLabel(t, padre);
        if (amigo)
            e->setBuddy(amigo);
        return e;
    }
    // A grid of boxes: the first row holds the column titles, each further
    // row a title and its cells (nullptr for an empty cell).
    template <class Celdas>
    static QGridLayout* rejilla(QWidget* padre, const QStringList& columnas, const QList<QPair<QString, Celdas>>& filas) {
        // Has no parent yet: the caller must hand the grid to setLayout() or addLayout(), which
        // takes it over.
        auto* g = new QGridLayout;
        for (int c = 0; c < columnas.size(); ++c)
            g->addWidget(etiqueta(padre, columnas[c]), 0, c + 1);
        int f = 1;
        for (const auto& [titulo, celdas] : filas) {
            g->addWidget(etiqueta(padre, titulo), f, 0);
            int c = 1;
            for (QWidget* w : celdas) {
                if (w)
                    g->addWidget(w, f, c);
                // Counts empty cells too, so that the cells after one stay under their own title.
                ++c;
            }
            ++f;
        }
        // The column after the last title takes the spare width and keeps the boxes together on
        // the left: with four titles the cells use columns 1 to 4 and column 5 stretches. With no
        // titles it is column 1, that of the boxes themselves.
        g->setColumnStretch(int(columnas.size()) + 1, 1);
        return g;
    }

private:
    QHash<QString, QWidget*>& m_cajas;
};

using Fila = QPair<QString, QList<QWidget*>>;

// Page for section 1 of the map. It takes the hash besides the builder, which refers to the same
// one, because Constructor has no helper for a push button or a registered label.
QWidget* empresa(Constructor& k, QHash<QString, QWidget*>& cajas) {
    // No parent yet: addTab() in construye() adopts the page with everything on it.
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* datos = new QGroupBox(QStringLiteral("Datos empresa (razón social, calle, c.postal ...):"), p);
    auto* dv = new QVBoxLayout(datos);
    dv->addWidget(k.texto(datos, "txtEmpresa", 90));
    // Cells are created inside braces, which C++ evaluates from left to right. Creation order is
    // also Qt's default tab order, so the order in which cells are written decides how Tab moves
    // through them.
    dv->addLayout(Constructor::rejilla<QList<QWidget*>>(
        datos, {QStringLiteral("Posición Inicio Horizontal:"), QStringLiteral("Posición Inicio Vertical:")},
        {Fila{QString(), {k.caja(datos, "txtEmpresaIniX"), k.caja(datos, "txtEmpresaIniY")}}}));
    v->addWidget(datos);

    auto* logo = new QGroupBox(QStringLiteral("Logotipo:"), p);
    auto* lg = new QGridLayout(logo);
    lg->addWidget(Constructor::etiqueta(logo, QStringLiteral("Posición Inicio Horizontal:")), 0, 0);
    lg->addWidget(k.caja(logo, "txtLogoIniH"), 0, 1);
    lg->addWidget(Constructor::etiqueta(logo, QStringLiteral("Ancho:")), 0, 2);
    lg->addWidget(k.caja(logo, "txtLogoAncho"), 0, 3);
    lg->addWidget(Constructor::etiqueta(logo, QStringLiteral("Posición Inicio Vertical:")), 1, 0);
    lg->addWidget(k.caja(logo, "txtLogoIniY"), 1, 1);
    lg->addWidget(Constructor::etiqueta(logo, QStringLiteral("Alto:")), 1, 2);
    lg->addWidget(k.caja(logo, "txtLogoAlto"), 1, 3);
    // Ticked means hidden. Record 2 holds this box and chHoja1, further down the page, as two
    // digits, this one first.
    lg->addWidget(k.marca(logo, "chLogo", QStringLiteral("No mostrar logotipo.")), 2, 0, 1, 2);
    auto* boton = new QPushButton(QStringLiteral("Ruta Logotipo"), logo);
    boton->setObjectName(QStringLiteral("Command1"));
    // Push buttons in a dialog are auto-default, so Enter in one of the boxes could otherwise
    // press this one.
    boton->setAutoDefault(false);
    cajas.insert(QStringLiteral("Command1"), boton);
    lg->addWidget(boton, 2, 2, 1, 2);
    // The path is shown, not typed, so code that fills or reads record 1 has to treat lblRuta as a
    // QLabel.
    auto* ruta = new QLabel(logo);
    ruta->setObjectName(QStringLiteral("lblRuta"));
    ruta->setFrameShape(QFrame::Panel);
    ruta->setFrameShadow(QFrame::Sunken);
    ruta->setMinimumWidth(300);
    cajas.insert(QStringLiteral("lblRuta"), ruta);
    lg->addWidget(ruta, 3, 0, 1, 4);
    lg->setColumnStretch(4, 1);
    v->addWidget(logo);

    v->addWidget(Constructor::etiqueta(p, QStringLiteral("Pie de Página:")));
    v->addWidget(k.texto(p, "txtPie", 44));
    v->addWidget(k.marca(p, "chHoja1",
                         QStringLiteral("Mostrar los datos de la empresa y del cliente sólo en la primera página.")));
    v->addStretch(1);
    return p;
}

// Page for section 2 of the map. The telephone row has no records of its own: its boxes are
// partners in the rows of the title positions (12 and 13), the number (16) and the date (17), so
// editing it changes lines that otherwise belong to the document data.
QWidget* cabecera(Constructor& k) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* doc = new QGroupBox(QStringLiteral("Datos del Documento:"), p);
    doc->setLayout(Constructor::rejilla<QList<QWidget*>>(
        doc, {QStringLiteral("Nombre Impreso:"), QStringLiteral("Número:"), QStringLiteral("Fecha:")},
        {Fila{QStringLiteral("Reseña a Mostrar:"),
              {k.caja(doc, "txtTitulo", 120), k.caja(doc, "txtResNumero", 120), k.caja(doc, "txtResFecha", 120)}},
         Fila{QStringLiteral("Inicio Horizontal:"),
              {k.caja(doc, "txtTitIniX"), k.caja(doc, "txtNumeroIniX"), k.caja(doc, "txtFechaIniX")}},
         Fila{QStringLiteral("Inicio Vertical:"),
              {k.caja(doc, "txtTitIniY"), k.caja(doc, "txtNumeroIniY"), k.caja(doc, "txtFechaIniY")}}}));
    v->addWidget(doc);

    auto* cli = new QGroupBox(QStringLiteral("Datos del Cliente"), p);
    auto* cv = new QVBoxLayout(cli);
    auto fila = [&](const QString& titulo, const char* x, const char* y, const char* res, const char* ch) {
        return Fila{titulo, {k.caja(cli, x), k.caja(cli, y), k.caja(cli, res, 120), k.marca(cli, ch)}};
    };
    cv->addLayout(Constructor::rejilla<QList<QWidget*>>(
        cli,
        {QStringLiteral("Inicio Htal:"), QStringLiteral("Inicio Vcal.:"), QStringLiteral("Reseña:"),
         QStringLiteral("Mostrar:")},
        {fila(QStringLiteral("Nombre:"), "txtNombreIniX", "txtNombreIniY", "txtResNombre", "chNombre"),
         fila(QStringLiteral("Dirección:"), "txtDireccionIniX", "txtDireccionIniY", "txtResDireccion", "chDireccion"),
         fila(QStringLiteral("Población:"), "txtPoblacionIniX", "txtPoblacionIniY", "txtResPoblacion", "chPoblacion"),
         fila(QStringLiteral("Provincia:"), "txtProvinciaIniX", "txtProvinciaIniY", "txtResProvincia", "chProvincia"),
         fila(QStringLiteral("C.I.F./N.I.F.:"), "txtCifIniX", "txtCifIniY", "txtResCif", "chCif"),
         fila(QStringLiteral("Teléfono:"), "txtTfnoIniX", "txtTfnoIniY", "txtResTfno", "chTfno")}));
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(k.marca(cli, "chRecCliente", QStringLiteral("Recuadrar cliente")));
    // Created after the check box, so Tab reaches it next, and before its label, which needs it as
    // buddy. Both controls share row 31: the digit first, then this caption.
    QLineEdit* resCli = k.caja(cli, "txtResCli", 160);
    abajo->addWidget(Constructor::etiqueta(cli, QStringLiteral("Reseña Cabecera Cliente:"), resCli));
    abajo->addWidget(resCli);
    abajo->addStretch(1);
    cv->addLayout(abajo);
    v->addWidget(cli);
    v->addStretch(1);
    return p;
}

QWidget* lineas(Constructor& k) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    v->addLayout(Constructor::rejilla<QList<QWidget*>>(
        p, {QStringLiteral("Posición Inicio Horizontal:"), QStringLiteral("Ancho:"), QStringLiteral("Posición Inicio Vertical:"), QStringLiteral("Alto:")},
        {Fila{QString(), {k.caja(p, "txtLinIniX"), k.caja(p, "txtLinAncho"), k.caja(p, "txtLinIniY"), k.caja(p, "txtLinAlto")}}}));
    // A null ancho leaves the width cell empty. The Total row uses this, as the map has a caption
    // for it but no width; txtResTotal still lands under the caption title.
    auto fila = [&](const QString& titulo, const char* ancho, const char* res) {
        return Fila{titulo, {ancho ? k.caja(p, ancho) : nullptr, k.caja(p, res, 140)}};
    };
    v->addLayout(Constructor::rejilla<QList<QWidget*>>(
        p, {QStringLiteral("Ancho:"), QStringLiteral("Reseña:")},
        {fila(QStringLiteral("Código:"), "txtCodAncho", "txtResCodigo"),
         fila(QStringLiteral("Concepto:"), "txtConceptoAncho", "txtResConcepto"),
         fila(QStringLiteral("Cantidad:"), "txtCantidadAncho", "txtResCantidad"),
         fila(QStringLiteral("Importe:"), "txtImporteAncho", "txtResImporte"),
         fila(QStringLiteral("Descuento:"), "txtDescuentoAncho", "txtResDescuento"),
         fila(QStringLiteral("Total:"), nullptr, "txtResTotal")}));
    auto* sep = new QHBoxLayout;
    QLineEdit* txtSep = k.caja(p, "txtSep");
    sep->addWidget(Constructor::etiqueta(p, QStringLiteral("Separación Entre Líneas:"), txtSep));
    sep->addWidget(txtSep);
    sep->addStretch(1);
    v->addLayout(sep);
    // This box and the next are in the hash but not in the map, so no row describes them and
    // cajas() does not list them.
    v->addWidget(k.marca(p, "chPrecios", QStringLiteral("NO MOSTRAR PRECIOS")));
    v->addWidget(k.marca(p, "chMostrarReferencia", QStringLiteral("MOSTRAR REFERENCIA PROVEEDOR")));
    v->addStretch(1);
    return p;
}

// Page for sections 5 and 8 of the map. Its check boxes are titled as hiding a value, the reverse
// of the client rows on the header page.
QWidget* finales(Constructor& k) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto fila = [&](const QString& titulo, const char* ancho, const char* res, const char* ch) {
        return Fila{titulo, {k.caja(p, ancho), k.caja(p, res, 140), k.marca(p, ch)}};
    };
    v->addLayout(Constructor::rejilla<QList<QWidget*>>(
        p, {QStringLiteral("Ancho:"), QStringLiteral("Reseña:"), QStringLiteral("No Mostrar")},
        {fila(QStringLiteral("Base Imponible:"), "txtBaseAncho", "txtResBase", "chBase"),
         fila(QStringLiteral(" Impuesto 1:"), "txtImp1Ancho", "txtResImp1", "chImp1"),
         fila(QStringLiteral(" Impuesto 2:"), "txtImp2Ancho", "txtResImp2", "chImp2"),
         fila(QStringLiteral("Retención:"), "txtRetAncho", "txtResRet", "chRet"),
         fila(QStringLiteral("Total:"), "txtTTotalAncho", "txtResTTotal", "chTTotal")}));
    v->addLayout(Constructor::rejilla<QList<QWidget*>>(
        p, {QStringLiteral("Inicio Htal:"), QStringLiteral("Inicio Vcal.:"), QStringLiteral("No Mostrar")},
        {Fila{QStringLiteral(" 2ª Moneda:"), {k.caja(p, "txtMon2IniX"), k.caja(p, "txtMon2IniY"), k.marca(p, "chMon2")}}}));
    // In these two rows width and caption share a record, joined by "*": a width of 5 and the
    // caption Pago give "5*Pago" in row 91.
    v->addLayout(Constructor::rejilla<QList<QWidget*>>(
        p, {QStringLiteral("Inicio Horizontal:"), QStringLiteral("Inicio Vertical:"), QStringLiteral("Ancho:"), QStringLiteral("Reseña:")},
        {Fila{QStringLiteral("Forma de Pago:"),
              {k.caja(p, "txtFPagoIniX"), k.caja(p, "txtFPagoIniY"), k.caja(p, "txtFPagoAncho"), k.caja(p, "txtResPago", 140)}},
         Fila{QStringLiteral("Observaciones:"),
              {k.caja(p, "txtObsIniX"), k.caja(p, "txtObsIniY"), k.caja(p, "txtObsAncho"), k.caja(p, "txtResObservaciones", 140)}}}));
    // Row 102 of the map, which has no composition of its own: the line is written from this box
    // at save.
    v->addWidget(k.marca(p, "chVertical", QStringLiteral("Imprimir importes en vertical")));
    v->addStretch(1);
    return p;
}

QWidget* tecnicos(Constructor& k) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* ap = new QGroupBox(p);
    auto* av = new QVBoxLayout(ap);
    av->addLayout(Constructor::rejilla<QList<QWidget*>>(
        ap, {QStringLiteral("Tipo"), QStringLiteral("Marca:"), QStringLiteral("Modelo:"), QStringLiteral("N.Serie:")},
        {Fila{QStringLiteral("Reseña a mostrar:"),
              {k.caja(ap, "txtResTipo", 90), k.caja(ap, "txtResMarca", 90), k.caja(ap, "txtResModelo", 90), k.caja(ap, "txtResSerie", 90)}},
         Fila{QStringLiteral("Inicio Horizontal:"),
              {k.caja(ap, "txtTipoIniX"), k.caja(ap, "txtMarcaIniX"), k.caja(ap, "txtModeloIniX"), k.caja(ap, "txtSerieIniX")}},
         Fila{QStringLiteral("Inicio Vertical:"),
              {k.caja(ap, "txtTipoIniY"), k.caja(ap, "txtMarcaIniY"), k.caja(ap, "txtModeloIniY"), k.caja(ap, "txtSerieIniY")}}}));
    av->addWidget(k.marca(ap, "chAparato", QStringLiteral("No Mostrar")));
    v->addWidget(ap);

    auto* av2 = new QGroupBox(p);
    auto* fv = new QVBoxLayout(av2);
    fv->addLayout(Constructor::rejilla<QList<QWidget*>>(
        av2, {QStringLiteral("Desc. Avería"), QStringLiteral("Rep. a efectuar")},
        {Fila{QStringLiteral("Reseña a mostrar:"), {k.caja(av2, "txtResAveria", 120), k.caja(av2, "txtResRep", 120)}},
         Fila{QStringLiteral("Inicio Horizontal:"), {k.caja(av2, "txtAveriaIniX"), k.caja(av2, "txtRepIniX")}},
         Fila{QStringLiteral("Inicio Vertical:"), {k.caja(av2, "txtAveriaIniY"), k.caja(av2, "txtRepIniY")}}}));
    auto* mat = new QHBoxLayout;
    // Partner of txtResAveria in row 45, where "^" joins the two captions: Avería and Material
    // become "Avería^Material".
    QLineEdit* resMat = k.caja(av2, "txtResMat", 180);
    mat->addWidget(Constructor::etiqueta(av2, QStringLiteral("Reseña mat.ent.:"), resMat));
    mat->addWidget(resMat);
    mat->addWidget(k.marca(av2, "chAveria", QStringLiteral("No Mostrar")));
    mat->addStretch(1);
    fv->addLayout(mat);
    v->addWidget(av2);

    auto* conf = new QGroupBox(QStringLiteral("Conformidades y otros textos"), p);
    auto* cv = new QVBoxLayout(conf);
    cv->addWidget(Constructor::etiqueta(conf, QStringLiteral("Texto a mostrar:")));
    cv->addWidget(k.texto(conf, "txtConformidad", 60));
    // These positions are rows 53 and 54, behind the text, so each line of txtConformidad moves
    // their records down by one.
    cv->addLayout(Constructor::rejilla<QList<QWidget*>>(
        conf, {QStringLiteral("Inicio Horizontal:"), QStringLiteral("Inicio Vertical:")},
        {Fila{QString(), {k.caja(conf, "txtConformidadIniX"), k.caja(conf, "txtConformidadIniY")}}}));
    v->addWidget(conf);
    v->addStretch(1);
    return p;
}

QWidget* manoObra(Constructor& k, QHash<QString, QWidget*>& cajas) {
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    auto* res = new QGroupBox(QStringLiteral(" Reseñas a mostrar:"), p);
    res->setLayout(Constructor::rejilla<QList<QWidget*>>(
        res, {},
        {Fila{QStringLiteral("Mano de Obra:"), {k.caja(res, "txtResMObra", 140)}},
         Fila{QStringLiteral("Horas:"), {k.caja(res, "txtResHorasMObra", 140)}},
         Fila{QStringLiteral("Prec. Hora:"), {k.caja(res, "txtResPHoraMObra", 140)}},
         Fila{QStringLiteral("% Dto.:"), {k.caja(res, "txtResDtoMObra", 140)}},
         Fila{QStringLiteral("Total:"), {k.caja(res, "txtResTotalMObra", 140)}}}));
    v->addWidget(res);
    auto* pos = new QGroupBox(QStringLiteral(" Posición Líneas de Mano de Obra:"), p);
    auto* pv = new QVBoxLayout(pos);
    int i = 0;
    // The position in this list is the index for row 101: 0 for the start, 1 for the end, matching
    // the maximum of 1 in the map. A further choice needs both changed.
    for (const char* t : {"Mostrar al Inicio", "Mostrar al Final"}) {
        // The shared parent makes the buttons exclusive; neither is checked at creation.
        auto* o = new QRadioButton(QString::fromUtf8(t), pos);
        // The key carries the index, while the map says just optMostrarMObra, so a lookup from the
        // map has to add it.
        const QString nombre = QStringLiteral("optMostrarMObra(%1)").arg(i++);
        o->setObjectName(nombre);
        cajas.insert(nombre, o);
        pv->addWidget(o);
    }
    v->addWidget(pos);
    v->addStretch(1);
    return p;
}

}  // namespace

// Adds to cajas without clearing it: equal names are replaced and other entries stay. With a null
// padre the caller owns the returned tabs.
QTabWidget* construye(QWidget* padre, QHash<QString, QWidget*>& cajas) {
    Constructor k(cajas);
    auto* tabs = new QTabWidget(padre);
    tabs->setObjectName(QStringLiteral("Label2"));
    // The order of these calls is the tab index, and it does not follow the sections: section 3 is
    // on the fifth tab. Combo1, the only box of section 6, is on none of these pages.
    tabs->addTab(empresa(k, cajas), QStringLiteral(" Datos empresa"));
    tabs->addTab(cabecera(k), QStringLiteral(" Cabecera"));
    tabs->addTab(lineas(k), QStringLiteral(" Líneas"));
    tabs->addTab(finales(k), QStringLiteral(" Final"));
    tabs->addTab(tecnicos(k), QStringLiteral(" Datos técn."));
    tabs->addTab(manoObra(k, cajas), QStringLiteral("M. Obra"));
    return tabs;
}

}  // namespace paginasConfImp
