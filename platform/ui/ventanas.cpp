#include "platform/ui/ventanas.h"

#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/dialogos.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace ui {

namespace {
QPointer<QMdiArea> g_area;
int g_alto_barra = 0;
std::vector<QPointer<QWidget>>& registradas() {
    static std::vector<QPointer<QWidget>> v;
    return v;
}
}  // namespace

void fijaAreaMdi(QMdiArea* area) { g_area = area; }
QMdiArea* areaMdi() { return g_area; }
void fijaAltoBarra(int pixeles) { g_alto_barra = pixeles; }
int altoBarra() { return g_alto_barra; }

namespace detalle {

void registra(QWidget* w) {
    auto& v = registradas();
    std::erase_if(v, [](const QPointer<QWidget>& p) { return p.isNull(); });
    v.emplace_back(w);
}

void colocaEnMdi(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (g_area) {
        QMdiSubWindow* marco = g_area->addSubWindow(w);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        // A window that closes itself must not leave its empty frame behind.
        QObject::connect(w, &QObject::destroyed, marco, &QObject::deleteLater);
    }
}

}  // namespace detalle

void destruyeTodas() {
    auto v = std::move(registradas());
    registradas().clear();
    for (auto& p : v) {
        if (!p) continue;
        QWidget* marco = qobject_cast<QMdiSubWindow*>(p->parentWidget());
        delete p.data();
        delete marco;
    }
}

QPoint posicionCentrada(QSize cliente, int alto_barra, QSize ventana) {
    // Integer division rounds towards zero; negative results clamp to 0 anyway.
    int arriba = (cliente.height() - alto_barra - ventana.height()) / 2;
    int izquierda = (cliente.width() - ventana.width()) / 2;
    return {std::max(0, izquierda), std::max(0, arriba)};
}

namespace {
const QString kZonaPantalla = QStringLiteral("zonaPantalla");
}  // namespace

bool cabeEn(QWidget* w, QSize area) {
    if (!w || area.isEmpty())
        return false;
    QWidget* marco = w;
    if (auto* m = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        marco = m;
    auto* zona = w->findChild<QScrollArea*>(kZonaPantalla, Qt::FindDirectChildrenOnly);
    const QSize borde = marco->frameSize() - w->size();
    if (!zona) {
        if (marco->frameSize().width() <= area.width() && marco->frameSize().height() <= area.height())
            return false;
        // The focus chain as the window set it; moving the controls would
        // reorder it.
        QList<QWidget*> orden;
        for (QWidget* f = w->nextInFocusChain(); f && f != w; f = f->nextInFocusChain())
            if (w->isAncestorOf(f))
                orden << f;
        const QSize tamano = w->size();
        auto* contenido = new QWidget;
        contenido->setObjectName(QStringLiteral("contenidoPantalla"));
        // The layout first: a control leaving the window would leave its layout too.
        if (QLayout* l = w->layout())
            contenido->setLayout(l);  // taken off the window whole
        const QObjectList hijos = w->children();
        for (QObject* o : hijos) {
            auto* hijo = qobject_cast<QWidget*>(o);
            if (!hijo || hijo->isWindow())
                continue;
            const bool visible = !hijo->isHidden();
            const QPoint donde = hijo->pos();
            hijo->setParent(contenido);
            hijo->move(donde);
            hijo->setVisible(visible);
        }
        contenido->setMinimumSize(tamano);
        contenido->resize(tamano);
        zona = new QScrollArea(w);
        zona->setObjectName(kZonaPantalla);
        zona->setFrameShape(QFrame::NoFrame);
        zona->setWidgetResizable(true);
        zona->setWidget(contenido);
        // The window's ground shows through.
        zona->viewport()->setAutoFillBackground(false);
        contenido->setAutoFillBackground(false);
        auto* fila = new QVBoxLayout(w);
        fila->setContentsMargins(0, 0, 0, 0);
        fila->addWidget(zona);
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        for (qsizetype i = 0; i + 1 < orden.size(); ++i)
            QWidget::setTabOrder(orden[i], orden[i + 1]);
        zona->show();
    }
    // As large as the content and its scroll bars, within the area.
    const int barra = zona->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zona);
    const QSize todo = zona->widget()->minimumSize() + QSize(barra, barra) + borde;
    const QSize cabe = todo.boundedTo(area);
    if (marco != w) {
        marco->setMinimumSize(0, 0);
        marco->resize(cabe);
    } else {
        w->resize(cabe - borde);
    }
    return true;
}

namespace {

QScreen* pantallaDe(const QWidget* w) {
    return w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// The frame's margins; before its first show a window has none yet, so
// those of the title bar and borders the window manager will add.
QSize bordeVentana(const QWidget* w) {
    const QSize borde = w->frameSize() - w->size();
    if (w->isVisible() || !borde.isNull())
        return borde;
    return {8, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) + 8};
}

// A window not shown yet, placed where its show would centre it (over its
// parent's window) but with its frame inside the work area: left to itself,
// a dialog centred over a smaller parent would still leave the screen.
void colocaAntesDeMostrar(QWidget* w, const QRect& area, QSize borde) {
    const QWidget* sobre = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    const QSize marco = w->size() + borde;
    const QPoint centro = sobre && sobre->isVisible() ? sobre->frameGeometry().center() : area.center();
    const QPoint esquina = centro - QPoint(marco.width() / 2, marco.height() / 2);
    w->move(std::clamp(esquina.x(), area.left(), std::max(area.left(), area.right() + 1 - marco.width())),
            std::clamp(esquina.y(), area.top(), std::max(area.top(), area.bottom() + 1 - marco.height())));
}

}  // namespace

bool cabeEnPantalla(QWidget* w) {
    QScreen* pantalla = pantallaDe(w);
    if (!w || !pantalla)
        return false;
    const QRect area = pantalla->availableGeometry();
    const QSize borde = bordeVentana(w);
    const bool desplazada = cabeEn(w, area.size() - borde);
    if (!w->isVisible()) {
        colocaAntesDeMostrar(w, area, borde);
        return desplazada;
    }
    if (!desplazada)
        return false;
    // Its frame inside the work area.
    const QRect fuera = w->frameGeometry();
    w->move(w->pos() + QPoint(std::clamp(fuera.x(), area.left(), std::max(area.left(), area.right() + 1 - fuera.width())) - fuera.x(),
                              std::clamp(fuera.y(), area.top(), std::max(area.top(), area.bottom() + 1 - fuera.height())) - fuera.y()));
    return true;
}

void tamanoEnPantalla(QWidget* w, QSize tamano) {
    QScreen* pantalla = pantallaDe(w);
    if (!w || !pantalla)
        return;
    const QRect area = pantalla->availableGeometry();
    const QSize borde = bordeVentana(w);
    w->resize(tamano.boundedTo(area.size() - borde));
    if (!w->isVisible())
        colocaAntesDeMostrar(w, area, borde);
}

void centra(QWidget* w) {
    if (!w) return;
    QWidget* objeto = w;
    if (auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget())) objeto = marco;
    if (g_area && objeto->parentWidget() == g_area->viewport())
        (void)cabeEn(w, g_area->viewport()->size());
    if (g_area && objeto->parentWidget() == g_area->viewport()) {
        // The MDI area already lies below the button bar.
        objeto->move(posicionCentrada(g_area->viewport()->size(), 0, objeto->frameSize()));
    } else if (QWidget* padre = objeto->parentWidget()) {
        objeto->move(posicionCentrada(padre->size(), g_alto_barra, objeto->frameSize()));
    }
}

void cierra(QWidget* w) {
    if (!w)
        return;
    // The frame's close closes the window inside it first.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        marco->close();
    else
        w->close();
}

bool lecturaCompleta(QWidget* w, bool leido, const QString& mensaje) {
    if (leido)
        return true;
    dialogos().mensaje(mensaje + u'\n' + (w && w->isVisible() ? kSeCierra : kNoSeAbre), Icono::Aviso);
    cierra(w);
    return false;
}

bool ficherosLegibles(QWidget* w, const QStringList& rutas, const QString& de) {
    // Each file by its name and why it cannot be read, as the readers say it.
    QStringList malos;
    for (const QString& ruta : rutas)
        if (const std::optional<QString> error = ficheros::leeBytesAjustes(ruta).error)
            malos.append(*error);
    return lecturaCompleta(w, malos.isEmpty(), de + malos.join(u'\n'));
}

void marcoFijo(QWidget* w, bool conMinimizar) {
    auto* marco = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    if (!marco)
        return;
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint;
    if (conMinimizar)
        f |= Qt::WindowMinimizeButtonHint;
    marco->setWindowFlags(f);
    marco->show();
}

int anchoTitulo(const QWidget* w) {
    if (!w || w->windowTitle().isEmpty())
        return 0;
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    const int barra = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return QFontMetrics(letra).horizontalAdvance(w->windowTitle()) + 5 * barra;
}

}  // namespace ui
