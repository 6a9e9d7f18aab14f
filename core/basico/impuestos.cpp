#include "core/basico/impuestos.h"

#include "core/datos/bases.h"
#include "core/basico/estado.h"
#include "core/datos/pasos_actualizacion.h"
#include "core/datos/rutas.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/formato.h"

namespace Basico {

namespace {

QString leeNombre(const QString& linea) {
    return ficheros::LectorAjustes::deTexto(linea).leeTexto();
}

// A rate line read as one item, the decimal comma taken as a point: the
// tax dialog shows rates with ".", but a rate typed with "," must not be
// cut to its whole part.
void leeTipo(const QString& linea, double& destino) {
    QString texto = linea;
    texto.replace(u',', u'.');
    bool esNumero = false;
    const double valor = ficheros::LectorAjustes::deTexto(texto).leeNumero(&esNumero);
    if (esNumero)
        destino = valor;
}

}  // namespace

bool Lee_Impuestos_Fichero(bool conRetencion) {
    ficheros::LectorAjustes lector(Ruta_Fichero(kFicheroImpuestos));
    if (!lector.abierto())
        return false;
    // Each item is its own line (as the dialog writes the file), so a comma
    // inside one never shifts the items after it.
    auto siguiente = [&](QString& linea) {
        if (lector.fin())
            return false;
        linea = lector.leeLinea();
        return true;
    };
    QString linea;
    if (siguiente(linea))
        Nombres_Impuestos[1] = leeNombre(linea);
    if (siguiente(linea))
        leeTipo(linea, Tipos_Impuestos[1]);
    if (siguiente(linea))
        Nombres_Impuestos[2] = leeNombre(linea);
    if (siguiente(linea))
        leeTipo(linea, Tipos_Impuestos[2]);
    if (conRetencion && siguiente(linea))
        leeTipo(linea, Retencion_IRPF);
    return true;
}

std::array<QString, 3> Nombres_Impuestos_Fichero() {
    std::array<QString, 3> nombres = Nombres_Impuestos;
    ficheros::LectorAjustes lector(Ruta_Fichero(kFicheroImpuestos));
    for (int linea = 1; lector.abierto() && !lector.fin() && linea <= 3; ++linea) {
        const QString texto = lector.leeLinea();
        if (linea != 2)
            nombres[linea == 1 ? 1 : 2] = leeNombre(texto);
    }
    return nombres;
}

void Lee_Impuestos(const QString& serie, int tipo) {
    Q_UNUSED(serie);
    Q_UNUSED(tipo);
    Lee_Impuestos_Fichero(true);
}

QString Serie_Defecto(db::Base& ventas) {
    const db::Filas f =
        ventas.consulta(QStringLiteral("SELECT Serie FROM Series WHERE Defecto = 1 ORDER BY rowid LIMIT 1"));
    if (!f.ok || f.isEmpty())
        return QString();
    return f.first().texto(QStringLiteral("Serie"));
}

bool faltanImpuestos() {
    if (existeEnDatos(kFicheroImpuestos))
        return false;
    db::Base v = abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return false;
    const QVariant hay = v.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Impuestos)"));
    return hay.isValid() && !hay.toBool();
}

QString Serie_Defecto() {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    return ventas.estaAbierta() ? Serie_Defecto(ventas) : QString();
}

void Lee_Impuestos_Serie() {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta())
        Lee_Impuestos_Serie(ventas);
}

void Lee_Impuestos_Serie(db::Base& ventas) {
    const QString serie = Serie_Defecto(ventas);
    const db::Filas f =
        ventas.consulta(QStringLiteral("SELECT * FROM Impuestos WHERE Serie = ? ORDER BY rowid LIMIT 1"), {serie});
    if (!f.ok)
        return;
    if (f.isEmpty()) {
        Lee_Impuestos_Fichero(true);
        return;
    }
    const db::Fila& fila = f.first();
    Nombres_Impuestos[1] = fila.esNulo(QStringLiteral("NomImp1")) ? QStringLiteral("IVA")
                                                                   : fila.texto(QStringLiteral("NomImp1"));
    Tipos_Impuestos[1] = fila.esNulo(QStringLiteral("Tipo1")) ? 16.0 : fila.real(QStringLiteral("Tipo1"));
    Nombres_Impuestos[2] = fila.texto(QStringLiteral("NomImp2"));
    if (!fila.esNulo(QStringLiteral("Tipo2")))
        Tipos_Impuestos[2] = fila.real(QStringLiteral("Tipo2"));
    if (!fila.esNulo(QStringLiteral("Retencion")))
        Retencion_IRPF = fila.real(QStringLiteral("Retencion"));
}

double baseTicket(double importe) {
    return importe / (Tipos_Impuestos[1] * 0.01 + 1);
}

QString Formato_Importe(double importe) {
    return vb::FormatPunto(importe, QStringLiteral("0.00"));
}

QString Formato_Importe(float importe) {
    return vb::FormatPunto(importe, QStringLiteral("0.00"));
}

double Redondea_Importe(double importe) {
    return Formato_Importe(importe).toDouble();
}

void registraPasoImpuestos() {
    esquema::registraPaso(esquema::kPasoLeeImpuestos, [] { Lee_Impuestos(QString(), 0); });
}

}  // namespace Basico
