#include "documents/tickets/configuracion_ticket.h"

#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace tickets {

namespace {

// What the dialog shows for printer lines a short file lacks.
const QString kPuertoCajonCorto = QStringLiteral("LPT1 (Paralelo 1)");
constexpr int kLineasFinalesCorto = 5;
const QString kCaracteresCarTicket = QStringLiteral("25");

bool existeConf(const QString& ruta) {
    return !ruta.isEmpty() && ficheros::existe(ruta);
}

QString primeraLineaConf(const QString& ruta) {
    ficheros::LectorAjustes f(ruta);
    return f.abierto() ? f.leeLinea() : QString();
}

bool escribeConf(const QString& ruta, const QStringList& lineas) {
    if (ruta.isEmpty())
        return false;
    ficheros::EscritorAjustes f(ruta);
    for (const QString& l : lineas)
        f.imprime(l);
    return f.cierra();
}

void impresoraDe(ConfiguracionTicket& c, const AjustesTicket& a) {
    c.Opcion = a.Opcion;
    c.Impresora = a.Impresora;
    c.Caracteres = a.Caracteres;
    if (a.lineasImpresora <= 3) {
        c.Apertura = kSinApertura;
        c.Puerto_Cajon = kPuertoCajonCorto;
        c.Tipo_Apertura = 0;
        c.Lineas_Finales = kLineasFinalesCorto;
        return;
    }
    c.Apertura = a.Apertura;
    c.Puerto_Cajon = a.Puerto_Cajon;
    c.Tipo_Apertura = a.Tipo_Apertura;
    c.Lineas_Finales = a.lineasImpresora >= 7 ? a.Lineas_Finales : kLineasFinalesCorto;
}

}  // namespace

void ConfiguracionTicket::preparaFicheros(const QString& serie) {
    const QString ruta = rutaFichero(kConfImpTicket, serie);
    if (ruta.isEmpty())
        return;
    if (!existeConf(ruta))
        (void)confTicket::Copia_Modelo(serie);
    if (!existeConf(ruta))
        return;  // no model: nothing is made before the first save
    confTicket::Asegura_Fichero_Serie(serie);
    (void)confTicket::Asegura_Cliente_Defecto(serie);
}

ConfiguracionTicket ConfiguracionTicket::lee(const QString& serie) {
    ConfiguracionTicket c;
    c.serie = serie;
    const QString ruta = rutaFichero(kConfImpTicket, serie);

    // A series without a fonts file prints text tickets: its flag is 0,
    // not the flag of whichever series was printed before.
    c.fuentes = FuentesTicket::lee(rutaFichero(kFuentesTicket, serie)).value_or(FuentesTicket{});
    const QString conc = rutaFichero(kConfConc, serie);
    if (existeConf(conc)) {
        const int t = vb::CLng(vb::Val(primeraLineaConf(conc).trimmed()));
        c.tipoConceptos = t >= 0 && t <= 2 ? t : -1;
    }

    const std::optional<AjustesTicket> a = existeConf(ruta) ? confTicket::Ajustes(serie) : std::nullopt;
    const QString codigos = rutaFichero(kCodTicket, serie);
    if (!a) {
        impresoraDe(c, AjustesTicket::porDefecto(impresorasInstaladas()));
        const CodigosTicket n = existeConf(codigos) ? CodigosTicket::lee(codigos) : CodigosTicket::porDefecto();
        c.Inicio = n.Inicio;
        c.Corte = n.Corte;
        c.Visor = n.Visor;
        c.Margen = 3;
        return c;
    }
    c.hayFichero = true;
    c.nombre = a->nombreEmpresa;
    c.datos = a->datosEmpresa;
    c.resNumero = a->resNumero;
    c.resFecha = a->resFecha;
    c.resDescripcion = a->resDescripcion;
    c.resCantidad = a->resCantidad;
    c.resImporte = a->resImporte;
    c.resTotal = a->resTotal;
    c.resEntregado = a->resEntregado;
    c.resDevolucion = a->resDevolucion;
    c.moneda2 = a->moneda2 == 1;
    const qsizetype i = a->mensaje.indexOf(u'^');
    c.dependiente = i < 0 ? QString() : a->mensaje.left(i);
    c.mensaje = i < 0 ? a->mensaje : a->mensaje.mid(i + 1);
    impresoraDe(c, *a);
    const CodigosTicket n = CodigosTicket::lee(codigos);
    c.Inicio = n.Inicio;
    c.Corte = n.Corte;
    c.Visor = n.Visor;
    c.Margen = confTicket::Devuelve_Margen_Ticket(serie);
    c.cliente = confTicket::Devuelve_Cliente_Defecto(serie).value_or(QString());
    c.imprimeCliente = confTicket::Imprime_Datos_Cliente(serie);
    return c;
}

QStringList ConfiguracionTicket::ficheros(const QString& serie) {
    QStringList r;
    for (const QString& raiz : {kConfImpTicket, kCodTicket, kCarTicket, kFuentesTicket, kClienteDef, kConfConc})
        r.append(rutaFichero(raiz, serie));
    return r;
}

std::optional<QString> ConfiguracionTicket::graba() const {
    if (nombreFichero(kConfImpTicket, serie).isEmpty())
        return avisoNoGuardado(kConfImpTicket + serie + QStringLiteral(".ini"),
                               QStringLiteral("la serie no puede formar parte de un nombre de fichero"));
    confTicket::Asegura_Fichero_Serie(serie);

    AjustesTicket a;
    a.nombreEmpresa = nombre;
    a.datosEmpresa = datos;
    a.resNumero = resNumero;
    a.resFecha = resFecha;
    a.resDescripcion = resDescripcion;
    a.resCantidad = resCantidad;
    a.resImporte = resImporte;
    a.resTotal = resTotal;
    a.resEntregado = resEntregado;
    a.resDevolucion = resDevolucion;
    a.moneda2 = moneda2 ? 1 : 0;
    a.mensaje = dependiente + u'^' + mensaje;
    a.Opcion = Opcion;
    a.Impresora = Impresora;
    a.Caracteres = Caracteres;
    a.Apertura = Apertura;
    a.Puerto_Cajon = Puerto_Cajon;
    a.Tipo_Apertura = Tipo_Apertura;
    a.Lineas_Finales = Lineas_Finales;

    const QString car = rutaFichero(kCarTicket, serie);
    const QString anchoCar = existeConf(car) ? primeraLineaConf(car) : kCaracteresCarTicket;

    // The six as one: a series half new would print with settings that
    // never went together.
    const QList<ficheros::Reemplazo> seis = {
        {rutaFichero(kConfImpTicket, serie), [&a](const QString& r) { return a.graba(r); }},
        {rutaFichero(kCodTicket, serie),
         [this](const QString& r) { return CodigosTicket{Inicio, Corte, Visor}.graba(r); }},
        {car, [&](const QString& r) { return escribeConf(r, {anchoCar, QString::number(Margen)}); }},
        {rutaFichero(kFuentesTicket, serie), [this](const QString& r) { return fuentes.graba(r); }},
        {rutaFichero(kClienteDef, serie),
         [this](const QString& r) {
             return escribeConf(r, {cliente, imprimeCliente ? QStringLiteral("1") : QStringLiteral("0")});
         }},
        {rutaFichero(kConfConc, serie),
         [this](const QString& r) { return escribeConf(r, {QString::number(std::max(0, tipoConceptos))}); }},
    };
    QString fallido;
    if (!ficheros::reemplazaVarios(seis, &fallido))
        return avisoNoGuardado(fallido);
    return std::nullopt;
}

bool Graba_Abre_En_Local(bool soloEste) {
    return escribeConf(ficheros::buscaNombre(QStringLiteral("Abre_En_Local.ini")),
                   {soloEste ? QStringLiteral("1") : QStringLiteral("0")});
}

bool Hay_Servidor() {
    const QString ruta = ficheros::buscaNombre(QStringLiteral("Conf_Red.ini"));
    return existeConf(ruta) && !primeraLineaConf(ruta).trimmed().isEmpty();
}

}  // namespace tickets
