#pragma once
// What the ticket tests share: a data folder with Ventas.mdb and its series,
// the recording printer with the installed printers a test chooses, the
// recording print queue, the ticket state reset, and FIFOs standing in for
// the ports (named in Puertos.ini) with a reader opened on each.

#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/despacho_ticket.h"
#include "documents/tickets/frmConfTicket.h"
#include "documents/tickets/texto_ticket.h"
#include "platform/ports/puertos.h"
#include "platform/printer/impresora_prueba.h"
#include "tests/common/entorno_prueba.h"
#include "tests/documents/numeracion_prueba.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba {

// FIFOs standing in for ports: each mapped in Puertos.ini, a reader open on
// each for as long as this lives.
class PuertosFifo {
public:
    PuertosFifo() = default;
    ~PuertosFifo() {
        for (int fd : m_fifo)
            ::close(fd);
    }
    PuertosFifo(const PuertosFifo&) = delete;
    PuertosFifo& operator=(const PuertosFifo&) = delete;

    void crea(const QStringList& nombres) {
        QByteArray ini;
        for (const QString& n : nombres) {
            const QString r = entorno::ruta(QStringLiteral("fifo_") + n);
            ASSERT_EQ(::mkfifo(r.toLocal8Bit().constData(), 0600), 0);
            const int fd = ::open(r.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(fd, 0);
            m_fifo[n] = fd;
            ini += "\"" + n.toUtf8() + "\",\"" + r.toUtf8() + "\"\r\n";
        }
        entorno::escribe(QStringLiteral("Puertos.ini"), ini);
    }
    // What the port has received since the last call.
    QByteArray recibido(const QString& nombre) const {
        QByteArray r;
        char b[4096];
        ssize_t n;
        while ((n = ::read(m_fifo.value(nombre, -1), b, sizeof b)) > 0)
            r.append(b, n);
        return r;
    }

private:
    QMap<QString, int> m_fifo;
};

// The clock of the cut: records each wait and runs the calls when told.
struct TemporizadorPrueba : tickets::Temporizador {
    QList<int> esperas;
    QList<std::function<void()>> acciones;
    void tras(int ms, std::function<void()> accion) override {
        esperas.append(ms);
        acciones.append(std::move(accion));
    }
    void dispara() {
        const auto a = acciones;
        acciones.clear();
        for (const auto& f : a)
            f();
    }
};

// Compares with tests/documents/tickets/datos/<nombre>; with
// OSTREVANE_GRABA_DORADOS set, writes the file instead.
inline void comparaConDorado(const QByteArray& bytes, const char* nombre) {
    QFile f(entorno::fuente(QStringLiteral("tests/documents/tickets/datos/") + QString::fromLatin1(nombre)));
    if (qEnvironmentVariableIsSet("OSTREVANE_GRABA_DORADOS")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    EXPECT_EQ(bytes, f.readAll()) << nombre << "\n" << bytes.toStdString();
}
// A dump of the recording printer, one line each.
inline void comparaConDorado(const QStringList& volcado, const char* nombre) {
    comparaConDorado((volcado.join(u'\n') + u'\n').toUtf8(), nombre);
}

// A settings file of the series from its lines (CR LF).
inline void ajustesTicket(const QString& serie, const QStringList& lineas) {
    entorno::escribe(QStringLiteral("ConfImpTicket") + serie + QStringLiteral(".ini"),
                     (lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}
// The default settings with some printer lines changed (1-7), cut after
// `cortaTras` printer lines.
inline QStringList lineasConImpresora(const QMap<int, QString>& cambios, int cortaTras = 7) {
    QStringList l = {"M I   E M P R E S A", "3", "C.I.F.: XXXXXXXX", "C/ Mayor, 1", "Tfno.: 900 000 000",
                     "N. Ticket: ", "Fecha: ", "Descripción", "Cantidad", "Importe", "TOTAL TICKET: ",
                     "Entregado:", "Devolución:", "1", "2", "IVA INCLUIDO", "GRACIAS POR SU VISITA",
                     "2", "LPT1 (Paralelo 1)", "32", tickets::kAperturaGenerica, "Conectado a la impresora", "0",
                     "0"};
    const int base = int(l.size()) - 7;
    for (auto it = cambios.begin(); it != cambios.end(); ++it)
        l[base + it.key() - 1] = it.value();
    while (l.size() > base + cortaTras)
        l.removeLast();
    return l;
}
inline void codigosTicket(const QString& serie, const QString& inicio, const QString& corte, const QString& visor) {
    entorno::escribe(QStringLiteral("CodTicket") + serie + QStringLiteral(".ini"),
                     (inicio + "\r\n" + corte + "\r\n" + visor + "\r\n").toUtf8());
}

class Tickets : public Numeracion {
protected:
    void SetUp() override {
        Numeracion::SetUp();
        m_impresora = std::make_unique<impresion::ImpresoraDePrueba>();
        m_impresora->grabacion().fijaImpresoras({});
        m_colaAntes = puertos::instalaCola(&cola);
        frmConfTicket::estado() = {};
    }
    void TearDown() override {
        puertos::instalaCola(m_colaAntes);
        m_impresora.reset();
        frmConfTicket::estado() = {};
        Numeracion::TearDown();
    }

    void puertosFifo(const QStringList& nombres) { fifos.crea(nombres); }
    QByteArray recibido(const QString& nombre) { return fifos.recibido(nombre); }
    impresion::ImpresoraDePrueba& impresora() { return *m_impresora; }
    static void ajustes(const QString& serie, const QStringList& lineas) { ajustesTicket(serie, lineas); }
    static QStringList lineasConImpresora(const QMap<int, QString>& cambios, int cortaTras = 7) {
        return prueba::lineasConImpresora(cambios, cortaTras);
    }
    static void codigos(const QString& serie, const QString& inicio, const QString& corte, const QString& visor) {
        codigosTicket(serie, inicio, corte, visor);
    }

    // The client of the document as the print's caller finds it.
    static tickets::ClienteTicket clienteDe(const documentos::Documento& d, const tickets::AjustesSerie& a) {
        db::Base v = ventas();
        return tickets::buscaClienteTicket(v, d.tercero.Nombre, d.codigoTipo(), a);
    }

    puertos::ColaGrabacion cola;
    PuertosFifo fifos;

private:
    std::unique_ptr<impresion::ImpresoraDePrueba> m_impresora;
    puertos::Cola* m_colaAntes = nullptr;
};

}  // namespace prueba
