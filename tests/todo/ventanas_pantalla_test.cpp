// Every window a menu command or a ribbon button opens, on a screen of
// 1024x768 as a shop's first day has it: its frame inside the work area
// (or its content scrolled inside one), every control inside its window and
// clear of its siblings, and no caption or header cut.

#include "tests/todo/programa_con_guion.h"

#include "documents/tickets/frmConfImpTicket.h"
#include "masters/tecnicos/tecnicos.h"
#include "platform/printer/impresora_prueba.h"
#include "platform/grid/rejilla.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/ventanas.h"
#include "ribbon/cinta.h"
#include "tests/common/rejilla_cortes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

namespace {

// The program runs here on a screen of 1024x768 (the offscreen platform's
// own configuration file).
[[maybe_unused]] const bool kPantalla = entorno::pidePlataforma(QByteArrayLiteral("offscreen:configfile=") + OSTREVANE_SOURCE_DIR +
                                               "/tests/todo/pantalla_1024x768.json");

QString nombre(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A control of the program's own (Qt's inner parts have no name or a qt_ one).
bool propio(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The text a caption shows, without its accelerator marks.
QString rotulo(QString t) {
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

// A control whose caption its width cuts: labels on one line, buttons,
// boxes and options.
bool captionCortado(const QWidget* w, QString* texto) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || l->text().contains(u'\n'))
            return false;
        *texto = rotulo(l->text());
        // Blanks that run off the side the text is aligned away from draw nothing.
        QString dibujado = *texto;
        if (l->alignment() & Qt::AlignRight)
            dibujado.remove(QRegularExpression(QStringLiteral("^ +")));
        else if (l->alignment() & Qt::AlignLeft)
            dibujado.remove(QRegularExpression(QStringLiteral(" +$")));
        const int ancho = QFontMetrics(l->font()).horizontalAdvance(dibujado);
        return !texto->isEmpty() && ancho > l->contentsRect().width() - 2 * l->margin() - l->indent() * 0 + 1;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        *texto = rotulo(b->text());
        if (texto->isEmpty() || texto->contains(u'\n'))
            return false;
        int ancho = QFontMetrics(b->font()).horizontalAdvance(*texto);
        if (!b->icon().isNull() && qobject_cast<const QPushButton*>(b))
            ancho += b->iconSize().width() + 4;
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            ancho += 18;  // the box or the circle before the text
        else
            ancho += 4;
        return ancho > b->width() + 1;
    }
    return false;
}

// Where a control draws: a label's text as aligned in it (an empty label
// without a background or a frame draws nothing), any other control whole.
QRect tinta(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    if (l && l->text().isEmpty() && l->pixmap().isNull() && !l->autoFillBackground() && l->frameShape() == QFrame::NoFrame)
        return {};
    if (!l || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
        return w->geometry();
    const QRect dentro = l->contentsRect();
    const QRect texto = QFontMetrics(l->font()).boundingRect(dentro, int(l->alignment()), rotulo(l->text()));
    return (texto & dentro).translated(l->pos());
}

// What is wrong with one window as shown: `marco` is the frame it stands in
// (the window itself, or its frame in the MDI area), `area` the work area in
// the coordinates of the frame's parent (global for a top-level window).
QStringList revisa(QWidget* ventana, QWidget* marco, const QRect& area) {
    QStringList r;
    const QRect fuera = marco->isWindow() ? marco->frameGeometry() : marco->geometry();
    if (!area.contains(fuera))
        r << QStringLiteral("el marco %1,%2 %3x%4 sale del área de trabajo %5x%6")
                 .arg(fuera.x())
                 .arg(fuera.y())
                 .arg(fuera.width())
                 .arg(fuera.height())
                 .arg(area.width())
                 .arg(area.height());
    const QList<QWidget*> todos = ventana->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!propio(w) || w->isWindow() || !w->isVisibleTo(ventana))
            continue;
        QWidget* padre = w->parentWidget();
        // Content scrolled inside a viewport is reached by scrolling.
        const bool desplazado = padre && qobject_cast<QAbstractScrollArea*>(padre->parentWidget()) &&
                                padre == static_cast<QAbstractScrollArea*>(padre->parentWidget())->viewport();
        // A pixel of rounding from twips is not a cut.
        if (!desplazado && padre && !padre->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
            r << QStringLiteral("%1 (%2,%3 %4x%5) sale de %6 (%7x%8)")
                     .arg(nombre(w))
                     .arg(w->x())
                     .arg(w->y())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(nombre(padre))
                     .arg(padre->width())
                     .arg(padre->height());
        QString texto;
        if (captionCortado(w, &texto))
            r << QStringLiteral("%1 corta \"%2\" (%3 px)").arg(nombre(w), texto).arg(w->width());
        if (const auto* g = qobject_cast<const Rejilla*>(w)) {
            // Columns that reach past the right edge are reached only by scrolling.
            if (g->anchoUtil() > 0 && g->anchoColumnas() > g->anchoUtil())
                r << QStringLiteral("%1 sale por la derecha (%2 de %3 twips)")
                         .arg(nombre(w))
                         .arg(g->anchoColumnas())
                         .arg(g->anchoUtil());
            std::vector<int> columnas;
            for (int c = 0; c < g->Cols(); ++c)
                if (g->ColWidth(c) > 0)
                    columnas.push_back(c);
            for (int f = 0; f < g->FixedRows() && f < g->Rows(); ++f)
                for (const int c : columnas) {
                    const QString t = g->TextMatrix(f, c);
                    if (!t.isEmpty() && QFontMetrics(g->aspectoCelda(f, c).fuente).horizontalAdvance(t) + 4 >
                                            g->rectanguloCelda(f, c).width())
                        r << QStringLiteral("%1 corta el título \"%2\"").arg(nombre(w), t);
                }
        }
        if (const auto* h = qobject_cast<const QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model())
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                    continue;
                const QString t = h->model()->headerData(s, Qt::Horizontal).toString();
                if (!t.isEmpty() && QFontMetrics(h->font()).horizontalAdvance(t) + 8 > h->sectionSize(s))
                    r << QStringLiteral("%1 corta el título \"%2\"").arg(nombre(w), t);
            }
    }
    // Siblings that overlap: a control over another it does not stand in.
    for (QWidget* padre : QList<QWidget*>{ventana} + todos) {
        if (padre != ventana && (!padre->isVisibleTo(ventana) || qobject_cast<QAbstractScrollArea*>(padre)))
            continue;
        QList<QWidget*> hijos;
        for (QObject* o : padre->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && propio(w) && !w->isWindow() && w->isVisibleTo(ventana))
                hijos << w;
        for (int i = 0; i < hijos.size(); ++i)
            for (int j = i + 1; j < hijos.size(); ++j) {
                // A label's text must stay clear of the others; boxes may
                // share a few pixels of their borders.
                const QRect comun = tinta(hijos[i]) & tinta(hijos[j]);
                const int holgura = qobject_cast<QLabel*>(hijos[i]) || qobject_cast<QLabel*>(hijos[j]) ? 1 : 4;
                if (comun.width() > holgura && comun.height() > holgura)
                    r << QStringLiteral("%1 y %2 se solapan (%3x%4)")
                             .arg(nombre(hijos[i]), nombre(hijos[j]))
                             .arg(comun.width())
                             .arg(comun.height());
            }
    }
    return r;
}

QRect areaPantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The scripted service, except that the program's own modal windows are
// really shown, looked at and closed.
class GuionQueMuestra : public ui::DialogosGuion {
public:
    std::function<void(QWidget*, const QString&)> mira;
    QVariant modal(const QString& nombreVentana, const std::function<QVariant()>& mostrar) override {
        if (!mostrar || m_dentro > 0 || !mira)
            return DialogosGuion::modal(nombreVentana, mostrar);
        ++m_dentro;
        bool visto = false;
        auto cierra = [this, nombreVentana, &visto] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || visto)
                return;
            visto = true;
            mira(w, nombreVentana);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
        };
        QTimer reloj;
        reloj.setInterval(0);
        QObject::connect(&reloj, &QTimer::timeout, cierra);
        reloj.start();
        const QVariant r = mostrar();
        --m_dentro;
        return r;
    }

private:
    int m_dentro = 0;
};

class Pantalla : public prueba::ProgramaConGuion<GuionQueMuestra> {
protected:

    // The windows on screen now: top-level ones and the frames of the MDI area.
    static QSet<QWidget*> abiertas() {
        QSet<QWidget*> s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &principal())
                s.insert(w);
        if (principal().area())
            for (QMdiSubWindow* m : principal().area()->subWindowList())
                if (m->isVisible())
                    s.insert(m);
        return s;
    }

    void mira(QWidget* w, const QString& clave) {
        QStringList p;
        if (auto* m = qobject_cast<QMdiSubWindow*>(w)) {
            QWidget* dentro = m->widget() ? m->widget() : m;
            p = revisa(dentro, m, principal().area()->viewport()->rect());
            if (dentro != m)
                p += revisa(m, m, principal().area()->viewport()->rect()).filter(QStringLiteral("corta"));
        } else {
            p = revisa(w, w, areaPantalla());
        }
        // A title cut in its bar, the frame's or a window manager's.
        if (ui::anchoTitulo(w) > (w->isWindow() ? w->frameGeometry().width() : w->width()))
            p << QStringLiteral("el título \"%1\" no cabe en su barra").arg(w->windowTitle());
        p.removeDuplicates();
        for (const QString& x : p)
            m_problemas << QStringLiteral("%1 [%2]: %3").arg(clave, w->windowTitle(), x);
        m_vistas << clave + QStringLiteral(": ") + w->windowTitle();
        if (w->findChild<QScrollArea*>(QStringLiteral("zonaPantalla")))
            m_desplazadas << clave;
    }

    QStringList m_problemas, m_vistas, m_desplazadas;
};

// What the test still finds and no mend has reached yet, as "key: finding"
// prefixes; each must still be found, so a mend removes its line here.
const QStringList& pendientes() {
    static const QStringList p = {};
    return p;
}

// What the test finds and the window means to be so, as "title]: finding"
// prefixes.
const QStringList& queridos() {
    static const QStringList q = {
        // The article card keeps its mode in the captions of three buttons
        // placed below its visible area: never seen, their access keys work
        // as any button's, so they stay shown, one upon another.
        QStringLiteral("Artículos]: cmdAdd (0,451 100x30) sale de frmArts"),
        QStringLiteral("Artículos]: Command2 (0,451 100x30) sale de frmArts"),
        QStringLiteral("Artículos]: cmdClose (0,451 100x30) sale de frmArts"),
        QStringLiteral("Artículos]: cmdAdd y Command2 se solapan"),
        QStringLiteral("Artículos]: cmdAdd y cmdClose se solapan"),
        QStringLiteral("Artículos]: Command2 y cmdClose se solapan"),
        // Its "Restaurar" lies on "Borrar" and is hidden while an article is
        // open for editing, which uncovers "Borrar".
        QStringLiteral("Artículos]: command1 y command6 se solapan"),
    };
    return q;
}

// Windows that lie over the main window's client area below the button bar.
const QSet<QString>& llenanElArea() {
    static const QSet<QString> s = {
        QStringLiteral("mnuEstAp"),     QStringLiteral("mnuEstRepsEf"),   QStringLiteral("mnuRentClis"),
        QStringLiteral("mnuRentProvs"), QStringLiteral("mnuRentVarVend"), QStringLiteral("mnuhisto"),
    };
    return s;
}

// Keys that open no window of their own: commands that act at once (print,
// copy, open the drawer, leave) or windows that need a document or a record
// another window passes them.
const QSet<QString>& sinVentana() {
    static const QSet<QString> s = {
        QStringLiteral("mnuSalir"),
    };
    return s;
}

TEST_F(Pantalla, CadaVentanaDeLosMenusYLaCintaCabeEnteraEn1024x768) {
    ASSERT_EQ(areaPantalla().size(), QSize(1024, 768));
    // The first start in an empty folder, as a shop meets it.
    arranque::inicia();
    QApplication::processEvents();
    ASSERT_TRUE(principal().isVisible());
    EXPECT_TRUE(areaPantalla().contains(principal().frameGeometry()));
    ui::destruyeTodas();
    QApplication::processEvents();

    m_guion->mira = [this](QWidget* w, const QString& nombreModal) { mira(w, QStringLiteral("(modal) ") + nombreModal); };
    for (const QString& clave : aperturas::claves()) {
        if (sinVentana().contains(clave))
            continue;
        m_guion->mira = [this, clave](QWidget* w, const QString&) { mira(w, clave); };
        const QSet<QWidget*> antes = abiertas();
        (void)aperturas::abre(clave);
        QApplication::processEvents();
        for (QWidget* w : abiertas())
            if (!antes.contains(w)) {
                mira(w, clave);
                if (llenanElArea().contains(clave)) {
                    const QWidget* area = principal().area()->viewport();
                    EXPECT_EQ(w->geometry(), area->rect()) << clave.toStdString();
                }
            }
        ui::destruyeTodas();
        for (QWidget* w : abiertas())
            if (!antes.contains(w))
                w->close();
        QApplication::processEvents();
    }
    // Two windows reached from others: the ticket printer's set-up (from the
    // tickets' settings) and the preview of any print.
    m_guion->mira = [this](QWidget* w, const QString& n) { mira(w, n); };
    tickets::AjustesSerie conf;
    (void)frmConfImpTicket::Entrar(conf);
    {
        auto imp = impresion::qtDePrueba();
        imp->usaVistaPrevia();
        imp->Print(QStringLiteral("x"));
        EXPECT_TRUE(imp->EndDoc());
    }
    EXPECT_TRUE(m_vistas.contains(QStringLiteral("frmConfImpTicket: Configuración Impresora Ticket")));
    EXPECT_FALSE(m_desplazadas.contains(QStringLiteral("frmConfImpTicket"))) << "se desplaza sin necesidad";
    EXPECT_TRUE(m_vistas.contains(QStringLiteral("Vista Previa: Vista Previa")));
    m_guion->mira = nullptr;
    EXPECT_GT(m_vistas.size(), 40) << m_vistas.join(u'\n').toStdString();
    QStringList nuevos;
    QSet<QString> vistos;
    for (const QString& p : m_problemas) {
        const QString hallazgo = p.section(QStringLiteral("]: "), 1);
        bool conocido = false;
        for (const QString& q : queridos())
            if (p.section(QStringLiteral(" ["), 1).startsWith(q))
                conocido = true;
        for (const QString& k : pendientes())
            if (hallazgo.startsWith(k)) {
                conocido = true;
                vistos.insert(k);
            }
        if (!conocido)
            nuevos << p;
    }
    EXPECT_EQ(nuevos, QStringList()) << nuevos.join(u'\n').toStdString();
    for (const QString& k : pendientes())
        EXPECT_TRUE(vistos.contains(k)) << "ya no se halla: " << k.toStdString();
    m_guion->reinicia();
}

// The agenda once the shop has a technician: its technician row shows too.
TEST_F(Pantalla, LaAgendaConUnTecnicoCabeEntera) {
    arranque::inicia();
    QApplication::processEvents();
    ui::destruyeTodas();
    tecnicos::Tecnico t;
    t.Codigo = tecnicos::Maximo(false).codigo;
    t.Nombre = QStringLiteral("Técnico Primero");
    ASSERT_TRUE(tecnicos::guarda(t, QString(), {QStringLiteral("clave"), QStringLiteral("clave")}).ok());
    const QSet<QWidget*> antes = abiertas();
    (void)aperturas::abre(QStringLiteral("mnuAgenda"));
    QApplication::processEvents();
    for (QWidget* w : abiertas())
        if (!antes.contains(w))
            mira(w, QStringLiteral("mnuAgenda"));
    ASSERT_FALSE(m_vistas.isEmpty());
    auto* tecnico = principal().area()->findChild<QWidget*>(QStringLiteral("cmbTecnico"));
    ASSERT_TRUE(tecnico && tecnico->isVisible());
    EXPECT_EQ(m_problemas, QStringList()) << m_problemas.join(u'\n').toStdString();
}

// Each tab of the ribbon on the first start at 1024x768: every group's
// caption strip, background and buttons on the bar and clear of the
// printer labels, or in a strip that scrolls across the band and is clear
// of them itself; no group caption cut.
TEST_F(Pantalla, CadaPestanaDeLaCintaMuestraEnteroCadaGrupo) {
    arranque::inicia();
    QApplication::processEvents();
    // The first activation builds the ribbon.
    principal().activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    ui::destruyeTodas();
    QApplication::processEvents();
    cinta::Cinta* c = cinta::actual();
    ASSERT_TRUE(c);
    QWidget* barra = principal().contMenus();
    ASSERT_TRUE(barra->isVisible());
    const QRect imprimir = c->lblImprimirPor()->geometry() | c->lblImpresora()->geometry();
    QStringList problemas;
    for (int k = 1; k <= int(cinta::pestanas().size()); ++k) {
        if (!c->lblMenu(k)->isVisible())
            continue;
        c->Selecciona_Pestana(k);
        QApplication::processEvents();
        QList<QWidget*> piezas;
        for (int g = 1; g <= int(cinta::grupos().size()); ++g)
            if (c->lblFrame(g)->isVisible())
                piezas << c->lblFrame(g) << c->lblFondo(g);
        for (int b = 1; b <= int(cinta::botones().size()); ++b)
            if (c->pctBoton(b)->isVisible())
                piezas << c->pctBoton(b);
        for (QWidget* w : piezas) {
            const QString quien = QStringLiteral("pestaña %1, %2").arg(k).arg(w->objectName());
            // In a scrolled strip: inside its content, and the strip on the bar.
            QWidget* donde = w;
            QScrollArea* zona = nullptr;
            for (QWidget* p = w->parentWidget(); p && p != barra; p = p->parentWidget())
                if ((zona = qobject_cast<QScrollArea*>(p)))
                    break;
            QRect r = w->geometry();
            if (zona) {
                if (!zona->widget()->rect().contains(r))
                    problemas << quien + QStringLiteral(" sale de la franja que se desplaza");
                donde = zona;
                r = zona->geometry();
            } else if (w->parentWidget() != barra) {
                r = QRect(w->mapTo(barra, QPoint()), w->size());
            }
            if (!barra->rect().contains(r))
                problemas << QStringLiteral("%1 (%2,%3 %4x%5) sale de la cinta").arg(quien).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            if (r.intersects(imprimir))
                problemas << QStringLiteral("%1 (%2) queda bajo la impresora").arg(quien, donde->objectName());
            QString texto;
            if (captionCortado(w, &texto))
                problemas << QStringLiteral("%1 corta \"%2\"").arg(quien, texto);
        }
        // By mouse: the right arrow, held, brings the tab's last button into view.
        if (auto* derecha = barra->findChild<QAbstractButton*>(QStringLiteral("flechaGruposDerecha"));
            derecha && derecha->isVisible()) {
            for (int i = 0; i < 100 && derecha->isEnabled(); ++i)
                derecha->click();
            QWidget* ultimo = nullptr;
            for (int b = 1; b <= int(cinta::botones().size()); ++b)
                if (c->pctBoton(b)->isVisible())
                    ultimo = c->pctBoton(b);
            auto* zona = barra->findChild<QScrollArea*>(QStringLiteral("zonaGrupos"));
            if (ultimo && zona && !zona->viewport()->rect().contains(QRect(ultimo->mapTo(zona->viewport(), QPoint()), ultimo->size())))
                problemas << QStringLiteral("pestaña %1, %2 no se alcanza con la flecha").arg(k).arg(ultimo->objectName());
            if (zona && zona->geometry().united(derecha->geometry()).intersects(imprimir))
                problemas << QStringLiteral("pestaña %1, las flechas quedan bajo la impresora").arg(k);
        }
        // Every button of the tab is reached by scrolling (or in view).
        for (int b = 1; b <= int(cinta::botones().size()); ++b) {
            QWidget* w = c->pctBoton(b);
            if (!w->isVisible())
                continue;
            w->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect visto(w->mapTo(barra, QPoint()), w->size());
            QRect vista = barra->rect();
            for (QWidget* p = w->parentWidget(); p && p != barra; p = p->parentWidget())
                if (auto* zona = qobject_cast<QScrollArea*>(p))
                    vista = QRect(zona->viewport()->mapTo(barra, QPoint()), zona->viewport()->size());
            if (visto.intersects(imprimir) || !vista.contains(visto))
                problemas << QStringLiteral("pestaña %1, %2 con el foco no se ve").arg(k).arg(w->objectName());
        }
    }
    EXPECT_EQ(problemas, QStringList()) << problemas.join(u'\n').toStdString();
    // The windows below the bar keep to the area left.
    EXPECT_TRUE(areaPantalla().contains(principal().frameGeometry()));
    EXPECT_GT(principal().area()->mapToGlobal(QPoint()).y(), barra->mapToGlobal(QPoint(0, barra->height() - 1)).y());
}

}  // namespace
