#include "platform/ui/ventanas.h"

#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"

#include <QMdiSubWindow>
#include <QWidget>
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

void centra(QWidget* w) {
    if (!w) return;
    QWidget* objeto = w;
    if (auto* marco = qobject_cast<QMdiSubWindow*>(w->parentWidget())) objeto = marco;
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

bool ficherosLegibles(QWidget* w, const QStringList& rutas) {
    const QStringList malos = ficheros::ilegibles(rutas);
    return lecturaCompleta(w, malos.isEmpty(),
                           QStringLiteral("No se puede leer %1.").arg(malos.join(QStringLiteral(", "))));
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

}  // namespace ui
