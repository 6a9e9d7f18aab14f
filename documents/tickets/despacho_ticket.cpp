#include "documents/tickets/despacho_ticket.h"

#include "core/datos/bases.h"
#include "documents/tickets/ajustes_ticket.h"
#include "documents/tickets/codigos_ticket.h"
#include "documents/tickets/frmConfTicket.h"
#include "documents/tickets/ticket_grafico.h"

#include "platform/db/base.h"

#include <QTimer>

namespace tickets {

namespace {

class TemporizadorQt : public Temporizador {
public:
    void tras(int ms, std::function<void()> accion) override { QTimer::singleShot(ms, std::move(accion)); }
};

Temporizador*& instalado() {
    static Temporizador* t = nullptr;
    return t;
}

int& enCurso() {
    static int n = 0;
    return n;
}

}  // namespace

Temporizador& temporizador() {
    static TemporizadorQt qt;
    Temporizador* t = instalado();
    return t ? *t : qt;
}

Temporizador* instalaTemporizador(Temporizador* nuevo) {
    Temporizador* antes = instalado();
    instalado() = nuevo;
    return antes;
}

QString avisoImpresion(const puertos::Resultado& r) {
    return QStringLiteral("No se ha podido imprimir el ticket: ") + r.motivo;
}

bool imprimiendo() {
    return enCurso() > 0;
}

void marcaEnCurso(bool si) {
    enCurso() += si ? 1 : -1;
    if (enCurso() < 0)
        enCurso() = 0;
}

puertos::Resultado Imprimir_Ticket(const documentos::Documento& doc, const FigurasVenta& figuras) {
    const QString serie = doc.serie;
    // The series' files made, then read once for the whole print.
    aseguraFicherosSerie(serie);
    // One connection for the series and the client, then nothing opened
    // while the ticket is composed.
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    const AjustesSerie ajustes = AjustesSerie::lee(serie, ventas);
    const ClienteTicket cliente = buscaClienteTicket(ventas, doc.tercero.Nombre, doc.codigoTipo(), ajustes);
    const QString impresora = ajustes.impresora();
    // The settings window, opened from the menu, shows the series of the
    // last ticket.
    frmConfTicket::estado().serie = serie;
    // A line out of its range or type is not printed with: the ticket says
    // which file and line, and the cashier mends it in the settings window.
    if (!ajustes.avisos.isEmpty())
        return {false, avisoFicheros(serie).value_or(ajustes.avisos.join(u'\n'))};
    puertos::Resultado r;
    if (ajustes.grafica) {
        r = Imprimir_Ticket_Grafico(doc, figuras, ajustes, cliente, impresora);
    } else if (const std::optional<TicketTexto> t = componeTicket(doc, figuras, ajustes, cliente)) {
        r = t->opcion == 1 ? Imprime_Printer_Windows(t->texto, t->impresora, ajustes)
                           : Imprime_LPT1(t->texto, t->impresora, ajustes, t->serieDefecto);
    } else {
        r = {false, avisoFicheros(serie).value_or(
                        QStringLiteral("no se pueden leer los ajustes de tickets de la serie"))};
    }
    // The cut follows whatever the body did, as the cashier expects paper
    // to be cut after every sale.
    marcaEnCurso(true);
    temporizador().tras(kEsperaCorteMs, [ajustes] {
        (void)cortaPapel(ajustes);
        marcaEnCurso(false);
    });
    return r;
}

}  // namespace tickets
