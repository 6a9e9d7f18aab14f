#include "core/ajustes/conf_gral.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/rutas.h"
#include "platform/vb/numeros.h"

#include <QDir>
#include <QStringList>
#include <cmath>

namespace {

// A 16-bit loop counter ends there; it also bounds the whole client-code
// format, which every (2,4) record lengthens: a file of repeated records
// must not make a string of hundreds of millions of characters.
constexpr int kMaximoDigitos = 32767;

using ficheros::TipoAjuste;

const QString kSeccion = QStringLiteral("Sección");
const QString kElemento = QStringLiteral("Elemento");
const QString kValor = QStringLiteral("Valor");

// Three lines a record, numbers as the print statement writes them.
const ficheros::DeclaracionAjustes& declaracionConfGral() {
    static const ficheros::DeclaracionAjustes d{
        ConfGral::kFichero,
        {},
        {
            {kSeccion, TipoAjuste::Entero, 0, 0, 255, false, true},
            {kElemento, TipoAjuste::Entero, 0, -32768, 32767, false, true},
            {kValor, TipoAjuste::Item, QString()},
        },
    };
    return d;
}

}  // namespace

const ficheros::DeclaracionAjustes& declaracionConfRed() {
    static const ficheros::DeclaracionAjustes d{
        ConfGral::kFicheroRed,
        {{ConfGral::kCarpetaRed, TipoAjuste::Texto, QString()}},
    };
    return d;
}

ConfGral ConfGral::porDefecto() {
    ConfGral c;
    c.Registros = {
        {1, 1, kAutonumerico}, {1, 2, QStringLiteral("5")}, {1, 3, QStringLiteral("0")},
        {2, 1, QStringLiteral("0")}, {2, 2, QStringLiteral("0")}, {2, 3, kAutonumerico},
        {2, 4, QStringLiteral("3")}, {3, 1, QStringLiteral("0")},
    };
    return c;
}

ConfGral ConfGral::Carga_Conf_Gral() {
    ficheros::LecturaAjustes leida = ficheros::leeAjustes(declaracionConfGral(), Basico::Ruta_Fichero(kFichero));
    ConfGral c = leida.existe && !leida.error ? ConfGral() : porDefecto();
    for (const ficheros::ValoresAjustes& r : leida.valores.registros)
        c.Registros.append({r.entero(kSeccion), r.entero(kElemento), r.texto(kValor)});
    // Files older than the client codes lack them.
    if (c.Busca_Registro(2, 2) == 0) {
        c.Registros.append({2, 2, QStringLiteral("0")});
        c.Registros.append({2, 3, kAutonumerico});
        c.Registros.append({2, 4, QStringLiteral("3")});
    }
    c.lectura = std::move(leida);
    return c;
}

bool ConfGral::Graba_Conf_Gral() const {
    ficheros::ValoresAjustes v;
    for (const Registro_Conf& r : Registros) {
        ficheros::ValoresAjustes registro;
        registro.fija(kSeccion, r.Seccion);
        registro.fija(kElemento, r.Elemento);
        registro.fija(kValor, r.Valor);
        v.registros.push_back(registro);
    }
    return !ficheros::grabaAjustes(declaracionConfGral(), v, Basico::Ruta_Fichero(kFichero), &lectura);
}

int ConfGral::Busca_Registro(int seccion, int elemento) const {
    for (int i = Num_Registros(); i >= 1; --i) {
        const Registro_Conf& r = Registros[i - 1];
        if (r.Seccion == seccion && r.Elemento == elemento)
            return i;
    }
    return 0;
}

QString ConfGral::valor(int seccion, int elemento) const {
    const int i = Busca_Registro(seccion, elemento);
    return i == 0 ? QString() : Registros[i - 1].Valor;
}

void ConfGral::fija(int seccion, int elemento, const QString& valor) {
    if (const int i = Busca_Registro(seccion, elemento); i != 0)
        Registros[i - 1].Valor = valor;
}

QString ConfGral::Formato_Codigo_Articulos() const {
    if (valor(1, 1) != kAutonumerico || Busca_Registro(1, 2) == 0)
        return {};
    bool ok = false;
    const int digitos = vb::CInt(vb::Val(valor(1, 2)), &ok);
    if (!ok || digitos <= 0)
        return {};
    return QString(digitos, u'0');
}

bool ConfGral::boRepite_Conceptos_Articulos() const {
    return Busca_Registro(1, 3) != 0 && valor(1, 3) == QStringLiteral("0");
}

bool ConfGral::boRepite_Clientes() const {
    return Busca_Registro(2, 1) != 0 && valor(2, 1) == QStringLiteral("0");
}

bool ConfGral::Usa_Codigo_Cliente() const {
    return Busca_Registro(2, 2) != 0 && vb::Val(valor(2, 2)) == 1.0;
}

QString ConfGral::Tipo_Codigo_Cliente() const {
    QString formato;
    bool autonumerico = true;
    for (const Registro_Conf& r : Registros) {
        if (r.Seccion == 2 && r.Elemento == 4) {
            // One "0" for every whole step from 1 up to the value.
            const double hasta = vb::Val(r.Valor);
            const int quedan = kMaximoDigitos - int(formato.size());
            const int pasos = hasta >= 1 ? int(std::min<double>(std::floor(hasta), quedan)) : 0;
            formato += QString(pasos, u'0');
        } else if (r.Seccion == 2 && r.Elemento == 3 && r.Valor != kAutonumerico) {
            autonumerico = false;
        }
    }
    return autonumerico ? formato : QString();
}

bool ConfGral::boRepite_Proveedores() const {
    return Busca_Registro(3, 1) != 0 && valor(3, 1) == QStringLiteral("0");
}

int ConfGral::Devuelve_N_Caja() const {
    if (Busca_Registro(4, 1) == 0)
        return 0;
    bool ok = false;
    const int caja = vb::CInt(vb::Val(valor(4, 1)), &ok);
    return ok ? caja : 0;
}

db::Resultado Acepta_Conf_Gral(const Aceptacion_Conf_Gral& a, QString* avisoLocal) {
    QStringList fallidos;
    // Resolved before the folder changes: it stays in the old data folder.
    const QString red = Basico::Ruta_Fichero(ConfGral::kFicheroRed);
    ficheros::ValoresAjustes carpeta;
    carpeta.fija(ConfGral::kCarpetaRed, a.rutaServidor);
    if (ficheros::grabaAjustes(declaracionConfRed(), carpeta, red))
        fallidos << red;
    const QString rutaAnterior = confGralEstado().RutaDef;
    const QString actualAnterior = QDir::currentPath();
    confGralEstado().RutaDef = a.rutaServidor;
    // Files opened by bare name follow the data folder.
    QDir::setCurrent(Basico::carpetaDatos());  // a folder that is not there fails the writes below
    if (!a.conf.Graba_Conf_Gral())
        fallidos << Basico::Ruta_Fichero(ConfGral::kFichero);
    if (!documentosEnUso::Graba_Documentos(a.documentos, a.lecturaDocumentos))
        fallidos << Basico::Ruta_Fichero(documentosEnUso::kFichero);
    if (fallidos.isEmpty()) {
        // Abre_En_Local.ini is the new current folder's.
        Basico::leeAbreEnLocal(avisoLocal);
        documentosEnUso::Inicializa_Acceso_A_Documentos();
        // Document commands shown again must not bring back what the profile denies.
        emit avisosPrincipal::avisos().muestraOpciones();
        return db::Resultado::bien();
    }
    // The run keeps the data folder it had, so another try writes where the first did.
    confGralEstado().RutaDef = rutaAnterior;
    QDir::setCurrent(actualAnterior);
    return db::Resultado::fallo(
        QStringLiteral("No se pudieron guardar estos ficheros de la configuración general:\n%1\n\n"
                       "Se conserva lo que tenían. Compruebe que la carpeta existe y que se puede escribir en ella.")
            .arg(fallidos.join(u'\n')));
}
