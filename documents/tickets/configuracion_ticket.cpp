#include "documents/tickets/configuracion_ticket.h"

#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"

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
    // The files as a print reads them; the dialog shows a concept type
    // outside its three choices as none chosen.
    const AjustesSerie s = AjustesSerie::lee(serie);
    c.fuentes = s.fuentes;
    c.tipoConceptos = s.tipoConceptos >= 0 && s.tipoConceptos <= 2 ? s.tipoConceptos : -1;

    const std::optional<AjustesTicket>& a = s.ajustes;
    if (!a) {
        impresoraDe(c, AjustesTicket::porDefecto(impresorasInstaladas()));
        const CodigosTicket n =
            existeConf(rutaFichero(kCodTicket, serie)) ? s.codigos : CodigosTicket::porDefecto();
        c.Inicio = n.Inicio;
        c.Corte = n.Corte;
        c.Visor = n.Visor;
        c.Margen = confTicket::kMargenDefecto;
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
    c.Inicio = s.codigos.Inicio;
    c.Corte = s.codigos.Corte;
    c.Visor = s.codigos.Visor;
    c.Margen = s.margen;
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
