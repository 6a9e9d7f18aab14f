// The manual's pictures: a demonstration shop made the way a shop's own
// folder is made (the first start, then the program's storage), and each
// window the manual speaks of opened through its own menu command, drawn,
// and closed again.

#include "app/manual_fotos.h"

#include "app/programa.h"
#include "bench/generador.h"
#include "bench/generador_caja.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "core/principal/MDIPrinc.h"
#include "core/principal/arranque.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "documents/ventana/frmUniversal.h"
#include "importer/frmMenu.h"
#include "importer/frmVertula.h"
#include "masters/articulos/localizador_articulos.h"
#include "platform/db/transaccion.h"
#include "platform/spreadsheet/libro.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "ribbon/frmDiseno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace manual {

namespace {

// Answers every question as a shop assistant going ahead would and keeps
// each message the windows show, so that the run never waits for a person
// and the build can tell what the windows said.
class DialogosManual : public ui::DialogosCallados {
public:
    explicit DialogosManual(QStringList* avisos) : m_avisos(avisos) {}
    void mensaje(const QString& texto, ui::Icono, const QString&) override { m_avisos->append(texto); }
    bool pregunta(const QString&, const QString&, ui::Icono, ui::PorDefecto) override { return true; }
    bool aceptaCancela(const QString&, const QString&, ui::Icono) override { return true; }
    // The program's own modal windows are shown: the camera draws and closes them.
    QVariant modal(const QString&, const std::function<QVariant()>& mostrar) override { return mostrar(); }

private:
    QStringList* m_avisos;
};

// Lets the windows lay themselves out and run their deferred first steps.
void asienta() {
    for (int i = 0; i < 3; ++i) {
        QEventLoop espera;
        QTimer::singleShot(20, &espera, &QEventLoop::quit);
        espera.exec();
    }
}

// A window without the frame of a window manager gets a plain title bar,
// so that the picture names the window as the screen does.
QImage conTitulo(const QImage& cuerpo, const QString& titulo) {
    const int alto = 24;
    QImage img(cuerpo.width(), cuerpo.height() + alto, QImage::Format_RGB32);
    img.fill(QColor(0x2b, 0x57, 0x97));
    QPainter p(&img);
    p.drawImage(0, alto, cuerpo);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, img.width() - 16, alto), Qt::AlignVCenter | Qt::AlignLeft, titulo);
    p.setPen(QColor(0x1b, 0x37, 0x67));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

class Camara {
public:
    explicit Camara(Fotos* fotos) : m_fotos(fotos) {
        m_vigia.setInterval(40);
        QObject::connect(&m_vigia, &QTimer::timeout, [this] { revisaModal(); });
        m_vigia.start();
    }

    // Runs `abrir`, which opens one window (modal or not), and keeps its
    // picture under `nombre` after `prepara` has acted on it. A modal window
    // is closed once drawn; one of the main window's area is left open for
    // `siguiente` (a step taken from it) and then closed.
    void toma(const QString& nombre, const std::function<void()>& abrir,
              const std::function<void(QWidget*)>& prepara = {}, const std::function<void(QWidget*)>& siguiente = {}) {
        const QSet<QWidget*> antes = abiertas();
        m_pendiente = nombre;
        m_prepara = prepara;
        abrir();
        asienta();
        if (m_pendiente.isEmpty())
            return;  // it was modal, drawn and closed
        m_pendiente.clear();
        QPointer<QWidget> nueva;
        for (QWidget* w : abiertas())
            if (!antes.contains(w))
                nueva = w;
        if (!nueva) {
            m_fotos->avisos.append(QStringLiteral("No se abrió la ventana de «%1».").arg(nombre));
            return;
        }
        QWidget* contenido = nueva;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(nueva))
            contenido = sub->widget();
        if (prepara) {
            prepara(contenido);
            asienta();
        }
        if (!nueva) {
            m_fotos->avisos.append(QStringLiteral("La ventana de «%1» se cerró sola.").arg(nombre));
            return;
        }
        guarda(nombre, nueva);
        if (siguiente && nueva) {
            siguiente(contenido);
            asienta();
        }
        cierra(nueva);
    }

    // A picture of a window already on screen.
    void guarda(const QString& nombre, QWidget* w) {
        QImage img = w->grab().toImage();
        if (w->isWindow() && w != &principal())
            img = conTitulo(img, w->windowTitle());
        m_fotos->imagenes.insert(nombre, img);
    }

    void cierra(QWidget* ventana) {
        QPointer<QWidget> w(ventana);
        if (!w)
            return;
        const QString titulo = w->windowTitle();
        w->close();
        asienta();
        if (w && w->isVisible())
            m_fotos->avisos.append(QStringLiteral("La ventana «%1» no se cerró.").arg(titulo));
    }

private:
    static QSet<QWidget*> abiertas() {
        QSet<QWidget*> s;
        if (QMdiArea* area = principal().area())
            for (QMdiSubWindow* sub : area->subWindowList())
                if (sub->isVisible())
                    s.insert(sub);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &principal())
                s.insert(w);
        return s;
    }

    void revisaModal() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m)
            return;
        m_vigia.stop();  // a modal step below may open one of its own
        if (!m_pendiente.isEmpty()) {
            const QString nombre = m_pendiente;
            m_pendiente.clear();
            if (m_prepara) {
                m_prepara(m);
                asienta();
            }
            guarda(nombre, m);
        } else {
            m_fotos->avisos.append(QStringLiteral("Se cerró «%1» sin mostrarla.").arg(m->windowTitle()));
        }
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
        m_vigia.start();
    }

    Fotos* m_fotos;
    QTimer m_vigia;
    QString m_pendiente;
    std::function<void(QWidget*)> m_prepara;
};

bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// The demonstration shop: the first start's folder, then a few of the
// generated shop's articles, clients and suppliers with its banks and
// payment methods, in one transaction as any save.
bool preparaTienda(const QString& carpeta, QString* error) {
    generador::usaCarpeta(carpeta);
    if (!generador::preparaCarpeta(1, error))
        return false;
    // The ribbon, as a new shop gets it on a wide screen.
    if (const std::optional<QString> no = diseno::grabaEn(QDir(carpeta).filePath(kFicheroDiseno), 1))
        return falla(error, *no);
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return falla(error, ventas.ultimoError());
    db::Transaccion tr(ventas);
    if (!generador::llenaArticulos(ventas, 40, error) || !generador::llenaNombres(ventas, error) ||
        !generador::llenaClientes(ventas, 30, error) || !generador::llenaProveedores(ventas, 8, error) ||
        !generador::llenaBancos(ventas, error))
        return false;
    if (!tr.commit())
        return falla(error, ventas.ultimoError());
    return true;
}

// A document saved as the document window saves it; its number.
qint64 guardaDocumento(documentos::Documento d, documentos::Tipo tipo, QStringList* avisos) {
    d.tipo = tipo;
    d.numero = 0;
    const almacen::Guardado g = almacen::guarda(d, almacen::Situacion{});
    if (!g.resultado) {
        avisos->append(QStringLiteral("No se guardó el documento de ejemplo: ") + g.resultado.completo());
        return 0;
    }
    return g.numero;
}

// A sale as the ticket window makes it: its prices carry the tax and it
// stores no rate of its own.
documentos::Documento ventaDeCaja(documentos::Documento d) {
    for (documentos::LineaArticulo& l : d.lineas) {
        l.precio = QString::number(l.precioValor() * (1 + d.porcIva / 100), 'f', 2);
        l.total = QString::number(l.unidadesValor() * l.precioValor(), 'f', 2);
    }
    d.porcIva = 0;
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, 0, 0, 0, QStringLiteral("1"));
    return d;
}

// Clicks the visible button of that caption (its & left out).
void pulsa(QWidget* w, const QString& texto) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->text().remove(u'&') == texto && b->isVisible()) {
            b->click();
            return;
        }
}

}  // namespace

bool haceFotos(const QString& carpeta, Fotos* fotos, QString* error) {
    ui::instalaDialogos(std::make_unique<DialogosManual>(&fotos->avisos));
    programa::prepara();
    if (!preparaTienda(carpeta, error))
        return false;

    // The program's own start, up to its main window with the ribbon.
    bool activada = false;
    MDIPrinc::Ciclo ciclo;
    ciclo.carga = &arranque::Carga;
    ciclo.primeraActivacion = [&](MDIPrinc& p) {
        arranque::Primera_Activacion(p);
        activada = true;
    };
    ciclo.pideSalida = [](MDIPrinc&) { return true; };
    ciclo.descarga = [](MDIPrinc&) {};
    MDIPrinc::fijaCiclo(std::move(ciclo));
    arranque::enganches().disenoModerno = [](int ancho) { return frmDiseno::Diseno_Moderno(ancho); };
    arranque::inicia();
    for (int i = 0; i < 100 && !activada; ++i)
        asienta();
    if (!activada)
        return falla(error, QStringLiteral("La ventana principal no llegó a abrirse."));
    ui::destruyeTodas();  // the start-up windows (tip of the day, ...)
    asienta();

    Camara camara(fotos);
    MDIPrinc& p = principal();
    camara.guarda(QStringLiteral("principal"), &p);
    const auto orden = [&p](const char* clave) { return [&p, clave] { p.ejecutaOrden(QString::fromUtf8(clave)); }; };

    // Windows that open by their menu command alone, by picture name, in
    // the order a new shop meets them.
    static const std::pair<const char*, const char*> kVentanas[] = {
        {"monedas", "mnuEuro"}, {"impuestos", "mnuIvas"}, {"diseno_facturas", "mnuConfImpFact"},
        {"conf_recibos", "mnuConfImpRecs"}, {"conf_general", "mnuConfGral"}, {"cliente", "mnuAltCli"},
        {"articulo", "mnuAltaArts"}, {"localizador_articulos", "mnuLocArts"}, {"conf_resguardo", "mnuconfimpres"},
        {"recibo", "mnuRecs"}, {"movimiento", "mnuMovs"},
        {"saldos", "mnuSaldosAct"}, {"deudas", "mnuDeudClis"}, {"inventario", "mnuInvCods"},
        {"estadistica", "mnuEstArtsVends"}, {"impuestos_informe", "mnuImpRep"}, {"conf_etiquetas", "mnuConfEts"},
        {"agenda", "mnuAgenda"}, {"copia", "mnuCopSeg"}, {"restaura", "mnuRestaura"},
    };
    for (const auto& [nombre, clave] : kVentanas)
        camara.toma(QString::fromUtf8(nombre), orden(clave));

    // The ticket settings and, from their button, the printer, drawer and display.
    camara.toma(QStringLiteral("conf_tickets"), orden("mnuConfImpTickets"), {}, [&](QWidget* w) {
        camara.toma(QStringLiteral("impresora_ticket"), [&] { pulsa(w, QStringLiteral("Configurar Impresora - Cajón - Visor")); });
    });

    // Documents, saved by the program's own storage and shown in its window.
    const documentos::Documento ejemplo = generador::factura(3, 0, 3, 40, true);
    const qint64 fact = guardaDocumento(ejemplo, documentos::Tipo::Fact, &fotos->avisos);
    const qint64 ticket = guardaDocumento(ventaDeCaja(generador::factura(1, 5, 2, 40, true)), documentos::Tipo::Ticket, &fotos->avisos);
    const qint64 alb = guardaDocumento(generador::factura(5, 9, 2, 40, true), documentos::Tipo::Alb, &fotos->avisos);
    const qint64 rep = guardaDocumento(generador::factura(7, 12, 1, 40, true), documentos::Tipo::Reps, &fotos->avisos);
    const auto muestra = [](qint64 n) {
        return [n](QWidget* w) {
            if (auto* u = qobject_cast<frmUniversal*>(w))
                u->Muestra_Por_Numero(n);
        };
    };
    camara.toma(QStringLiteral("factura"), orden("mnufac"), muestra(fact));
    camara.toma(QStringLiteral("ticket"), orden("mnuTickets"), muestra(ticket), [&](QWidget*) {
        camara.toma(QStringLiteral("fin_venta"), [] { aperturas::abre(frmUniversal::kAbreTicket); });
    });
    camara.toma(QStringLiteral("reparacion"), orden("mnuReps"), muestra(rep));
    camara.toma(QStringLiteral("albaran"), orden("mnuAlbs"), muestra(alb), [&](QWidget*) {
        camara.toma(QStringLiteral("pasar"), [] { aperturas::abre(frmUniversal::kAbrePasar); });
    });
    // The till closing again, now that the day has sales.
    camara.toma(QStringLiteral("cierre"), orden("mnuCierreCaja"));

    // Vertula: its menu and the wizard's first two pages on a small workbook.
    {
        const QString libro = QDir(carpeta).filePath(QStringLiteral("articulos.xlsx"));
        QString fallo;
        if (!hoja::escribeLibro(libro,
                                {{hoja::Celda("Referencia"), hoja::Celda("Concepto"), hoja::Celda("Precio")},
                                 {hoja::Celda("TOR-00101"), hoja::Celda("Tornillo 4x40 zincado"), hoja::Celda(0.12)},
                                 {hoja::Celda("TOR-00102"), hoja::Celda("Tornillo 5x50 zincado"), hoja::Celda(0.15)}},
                                {}, &fallo))
            fotos->avisos.append(fallo);
        vertula::frmMenu menu;
        menu.Entrar(carpeta);
        asienta();
        camara.guarda(QStringLiteral("vertula_menu"), &menu);
        menu.pulsa(1);
        asienta();
        if (vertula::frmVertula* w = menu.asistente()) {
            w->txtRuta()->setText(libro);
            asienta();
            camara.guarda(QStringLiteral("vertula_libro"), w);
            w->CmdOk_Click();
            asienta();
            camara.guarda(QStringLiteral("vertula_parejas"), w);
            w->close();
        }
        menu.hide();
    }
    ui::destruyeTodas();
    return true;
}

}  // namespace manual
