#include "documents/tickets/fin_venta.h"

#include "core/basico/impuestos.h"
#include "core/datos/rutas.h"
#include "documents/tickets/codigos_ticket.h"
#include "documents/tickets/despacho_ticket.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>

namespace tickets {

EstadoFinVenta& finVenta() {
    static EstadoFinVenta e;
    return e;
}

namespace {
QString rutaOpciones() {
    return Basico::rutaExistente(kOpcionesTicket);
}
}  // namespace

bool Lee_Imprimir() {
    if (!ficheros::existe(rutaOpciones()))
        return true;
    ficheros::LectorAjustes f(rutaOpciones());
    if (!f.abierto() || f.fin())
        return false;
    return vb::Val(f.leeLinea().trimmed()) != 0;
}

bool Lee_Desglose() {
    if (!ficheros::existe(rutaOpciones()))
        return false;
    ficheros::LectorAjustes f(rutaOpciones());
    (void)f.leeLinea();
    if (f.fin())
        return false;
    return vb::Val(f.leeLinea().trimmed()) != 0;
}

bool Graba_Opciones(bool imprimir, bool desglose) {
    ficheros::EscritorAjustes f(rutaOpciones());
    f.imprime(QString::number(imprimir ? 1 : 0));
    f.imprime(QString::number(desglose ? 1 : 0));
    return f.cierra();
}

QString Calcula_Cambio(const QString& entregado, const QString& total) {
    const std::optional<double> dado = vb::LeeTecleado(entregado);
    if (!dado)
        return QString();
    const double cambio = *dado - vb::Val(total);
    if (!std::isfinite(cambio) || cambio < -0.000001)
        return QString();
    return Basico::Formato_Importe(std::abs(cambio) < 0.000001 ? 0.0 : cambio);
}

bool Finaliza_Venta(const Venta& venta, const Eleccion& e) {
    documentos::Documento& doc = *venta.documento;
    (void)Graba_Opciones(e.imprimir, e.desglose);  // unwritable: the sale goes on
    doc.Desglose = e.desglose ? 1 : 0;
    // Drawer failures stay silent: the cashier sees whether it opened, and a
    // message would hold the sale up for nothing.
    if (!AjustesSerie::leeFicheros(QString()).abreCajonAlInicio())
        (void)abreCajonDe(doc.serie);
    doc.formaPago = e.pago;
    const std::optional<documentos::Documento> guardado = venta.guarda();
    if (!guardado)
        return false;
    if (e.imprimir) {
        const puertos::Resultado r =
            Imprimir_Ticket(*guardado, {vb::ValTecleado(e.entregado), e.total, e.cambio});
        if (!r)
            ui::dialogos().mensaje(avisoImpresion(r), ui::Icono::Aviso);
    }
    return true;
}

}  // namespace tickets
