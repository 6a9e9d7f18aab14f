// ostrevane-bench ticket DIR --lineas N: a till ticket. 1,000 articles,
// then one ticket of N lines saved through almacen::guarda and loaded back,
// printed as a text ticket through the ticket print (settings, composition,
// the port channel) to the port LPT1, which DIR/Puertos.ini maps to the
// FIFO DIR/ticket.fifo that this program reads. The 3-s wait before the
// cut is not part of it. The median of --veces runs and the bytes the
// FIFO received per run.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/basico/estado.h"
#include "core/datos/reloj.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/despacho_ticket.h"
#include "masters/tecnicos/perfiles.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kArticulos = 1000;

int error(const QString& texto) {
    std::fprintf(stderr, "ticket: %s\n", qPrintable(texto));
    bench::informaDialogos();
    return 1;
}

// The cut is left out of the measure.
struct SinCorte : tickets::Temporizador {
    void tras(int, std::function<void()> accion) override { accion(); }
};

documentos::Documento ticket(int lineas) {
    documentos::Documento d;
    d.tipo = documentos::Tipo::Ticket;
    d.Corrector = 1;
    d.numero = 1;
    d.fecha = Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
    d.tercero.Nombre = tickets::kClienteVentas;
    d.porcIva = 21;
    for (int i = 1; i <= lineas; ++i) {
        const generador::Articulo a = generador::articulo(1 + (i * 37) % kArticulos);
        documentos::LineaArticulo l;
        l.codigo = a.barras;
        l.concepto = a.concepto;
        l.unidades = QString::number(1 + i % 3);
        l.precio = QString::number(a.precio * 1.21, 'f', 2);
        l.descuento = i % 5 == 0 ? QStringLiteral("10") : QString();
        const double total = l.unidadesValor() * l.precioValor() * (i % 5 == 0 ? 0.9 : 1.0);
        l.total = QString::number(total, 'f', 2);
        d.lineas.append(l);
    }
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, 0, 0, QStringLiteral("1"));
    return d;
}

int ejecuta(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--")))
        return error(QStringLiteral("falta la carpeta"));
    int lineas = 50;
    int veces = 11;
    if (!bench::opcionEntera(args, QStringLiteral("lineas"), lineas, &lineas) ||
        !bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces))
        return 2;
    bench::instalaDialogos();
    programa::prepara();
    QString fallo;
    if (!generador::carpetaConArticulos(args.first(), kArticulos, &fallo))
        return error(fallo);
    Basico::Moneda_Trabajo = QStringLiteral("1");
    frmVendedores::iniciaSinUsuarios();

    // The port: a FIFO this program reads, named in Puertos.ini.
    const QDir dir(args.first());
    const QString fifo = dir.absoluteFilePath(QStringLiteral("ticket.fifo"));
    struct stat st{};
    if (::stat(fifo.toLocal8Bit().constData(), &st) != 0 && ::mkfifo(fifo.toLocal8Bit().constData(), 0600) != 0)
        return error(QStringLiteral("no se pudo crear %1").arg(fifo));
    if (!ficheros::escribeAtomico(dir.absoluteFilePath(QStringLiteral("Puertos.ini")),
                                  "\"LPT1\",\"" + fifo.toUtf8() + "\"\r\n"))
        return error(QStringLiteral("no se pudo escribir Puertos.ini"));
    tickets::AjustesTicket a = tickets::AjustesTicket::porDefecto({});
    a.Opcion = 2;
    a.Impresora = QStringLiteral("LPT1 (Paralelo 1)");
    a.Caracteres = 40;
    // The default series' files, written as the settings window writes them.
    tickets::AjustesSerie serie = tickets::AjustesSerie::leeFicheros(QString());
    serie.ajustes = a;
    if (const std::optional<QString> fallo = serie.graba())
        return error(*fallo);

    const int lector = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    if (lector < 0)
        return error(QStringLiteral("no se pudo abrir %1").arg(fifo));
    // A writer of our own keeps the FIFO from reporting a hang-up between
    // tickets, so the reader sleeps in poll() instead of spinning.
    const int guarda = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    std::atomic<qint64> recibidos{0};
    std::atomic<bool> fin{false};
    std::thread hilo([&] {
        char b[65536];
        while (!fin) {
            pollfd p{lector, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                const ssize_t n = ::read(lector, b, sizeof b);
                if (n > 0)
                    recibidos += n;
            }
        }
    });

    const almacen::Guardado g = almacen::guarda(ticket(lineas), {-1, Basico::anoActual()});
    if (!g.resultado) {
        fin = true;
        hilo.join();
        return error(g.resultado.completo());
    }
    const almacen::Carga c = almacen::carga(documentos::Tipo::Ticket, 1, g.ano, QString(""), g.numero);
    if (!c.encontrado) {
        fin = true;
        hilo.join();
        return error(QStringLiteral("el ticket %1 no se leyó").arg(g.numero));
    }
    std::printf("# ticket %lld de %d líneas, a LPT1 = %s\n", static_cast<long long>(g.numero), lineas,
                qPrintable(fifo));
    SinCorte sinCorte;
    tickets::instalaTemporizador(&sinCorte);
    puertos::Resultado r{true, {}};
    const double ms = bench::medianaMs(veces, [&] {
        const puertos::Resultado una = tickets::Imprimir_Ticket(c.doc, {20, std::nullopt, QString()});
        if (!una)
            r = una;
    });
    tickets::instalaTemporizador(nullptr);
    // The reader takes whatever the pipe still holds.
    ::usleep(100000);
    fin = true;
    hilo.join();
    ::close(guarda);
    ::close(lector);
    if (!r)
        return error(r.motivo);
    std::printf("ticket: %.1f ms, %lld bytes\n", ms, static_cast<long long>(recibidos.load() / std::max(1, veces)));
    std::fflush(stdout);
    bench::informaDialogos();
    return 0;
}

const bench::Registro registro({QStringLiteral("ticket"),
                                QStringLiteral("DIR [--lineas 50] [--veces 11]: venta de un ticket de texto "
                                               "impreso a un FIFO que lee el propio programa"),
                                &ejecuta});

}  // namespace
