/*
 * Makes the sample shop the benches run on: articles, clients, suppliers and a year's documents,
 * each computed from its index by a small seeded generator instead of being stored. Because a row
 * depends on its index alone, a document can ask for article or client k again and get the values
 * the fill functions wrote to the tables. The folder comes first: usaCarpeta points the program at
 * it, preparaCarpeta creates the databases and the tax settings, and then the llena functions
 * write rows through a base the caller has opened. carpetaConArticulos runs that whole path for a
 * folder that only needs articles. The functions that can fail return false and leave the reason
 * in the caller's error string.
 */
#include "bench/generador.h"

#include "core/basico/estado.h"
#include "core/basico/impuestos.h"
#include "core/datos/ConfGralEstado.h"
#include "core/datos/actualiza.h"
#include "core/principal/arranque.h"
#include "core/datos/bases.h"
#include "core/datos/comprueba_bases.h"
#include "core/ajustes/frmConfGral.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "core/basico/impuestos.h"
#include "masters/comun/impuestos_ajustes.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/calculos_documento.h"
#include "masters/comun/actualiza_maestros.h"
#include "masters/comun/impuestos_ajustes.h"
#include "platform/db/texto_es.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cmath>

namespace generador {

namespace {

// Part of every generator's starting state. Changing it changes all the generated rows, while
// folders already filled keep their old ones, so documents made afterwards would no longer match
// their tables.
constexpr quint64 kSemilla = 0x05772E7A4E2026ULL;

// splitmix64: a small, well-mixed generator; seeded per row so that row i
// does not depend on the rows made before it.
class Azar {
public:
    // The kind goes into the top byte, so client 5 and article 5 start from different states. The
    // index is multiplied by an odd constant, which is one-to-one modulo 2^64, so two indexes of
    // one kind never share a starting state.
    Azar(quint64 tipo, quint64 i) : m_s(kSemilla ^ (tipo << 56) ^ (i * 0x9E3779B97F4A7C15ULL)) {}
    // Advances the state by a fixed step and returns a scrambled copy of it. The result depends on
    // how many draws came before, so adding, removing or reordering a draw in a function below
    // changes every value drawn after it in that row.
    quint64 siguiente() {
        quint64 z = (m_s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // From a to b, both included.
    int entre(int a, int b) { return a + int(siguiente() % quint64(b - a + 1)); }
    // Uses up one draw even when the caller ignores the result. Repeating an entry in a list makes
    // it proportionally more frequent.
    template <typename T, std::size_t N> const T& uno(const std::array<T, N>& lista) {
        return lista[siguiente() % N];
    }

private:
    // The whole state of the generator: a copy would go on to give the same values as its source.
    quint64 m_s;
};

// The numbers go into the seed, so renumbering a kind changes its rows. Two kinds of document with
// the same year and number differ because their kinds do.
enum Tipo : quint64 { kArticulo = 1, kCliente = 2, kFactura = 3, kProveedor = 4, kCompra = 5, kFacturaB = 6, kReparacion = 7 };

// productos and medidas are read with the same index, so the k-th size must suit the k-th product.
// The two prices are the limits, both reachable, between which articulo() places the sale price.
struct Familia {
    const char* nombre;
    const char* prefijo;
    std::array<const char*, 6> productos;
    std::array<const char*, 6> medidas;
    double precioMin;
    double precioMax;
};

// The order matters. Article i belongs to family i % 25, position 6 (Menaje) is the one with some
// articles at the reduced rate, and position 9 (Electrodomésticos) supplies the appliances of the
// repairs. Add a family at the end rather than in the middle; even so, the changed count reassigns
// the articles.
const std::array<Familia, 25> kFamilias = {{
    {"Tornillería", "TOR",
     {"Tornillo rosca chapa", "Tornillo allen", "Tuerca hexagonal", "Arandela plana", "Taco nylon", "Varilla roscada"},
     {"M4", "M6", "M8", "M10", "4x20 mm", "6x40 mm"}, 0.05, 6},
    {"Fontanería", "FON",
     {"Grifo monomando", "Latiguillo flexible", "Codo cobre", "Llave de paso", "Sifón botella", "Tubo multicapa"},
     {"1/2\"", "3/4\"", "15 mm", "22 mm", "30 cm", "2 m"}, 1.5, 120},
    {"Electricidad", "ELE",
     {"Cable flexible", "Interruptor simple", "Base de enchufe", "Bombilla LED", "Regleta", "Diferencial"},
     {"1,5 mm²", "2,5 mm²", "E27 9 W", "GU10 5 W", "3 tomas", "40 A 30 mA"}, 0.8, 95},
    {"Herramientas", "HER",
     {"Destornillador plano", "Martillo de carpintero", "Llave inglesa", "Alicate universal", "Sierra de arco",
      "Nivel de burbuja"},
     {"150 mm", "200 mm", "250 mm", "300 mm", "500 g", "600 mm"}, 3, 60},
    {"Pintura", "PIN",
     {"Pintura plástica", "Esmalte sintético", "Brocha", "Rodillo", "Cinta de carrocero", "Barniz al agua"},
     {"750 ml", "4 l", "15 l", "nº 20", "22 cm", "36 mm"}, 1.2, 85},
    {"Jardín", "JAR",
     {"Manguera", "Tijera de podar", "Regadera", "Aspersor", "Sustrato universal", "Semillas de césped"},
     {"15 m", "25 m", "5 l", "50 l", "1 kg", "20 cm"}, 2, 70},
    {"Menaje", "MEN",
     {"Sartén antiadherente", "Olla exprés", "Cazo", "Juego de cuchillos", "Tabla de cortar", "Fiambrera"},
     {"20 cm", "24 cm", "28 cm", "6 l", "3 piezas", "1 l"}, 3, 110},
    {"Cerrajería", "CER",
     {"Cerradura de sobreponer", "Bombín de seguridad", "Candado", "Bisagra", "Pasador", "Muelle cierrapuertas"},
     {"30x30", "30x40", "40 mm", "50 mm", "80 mm", "100 mm"}, 2.5, 140},
    {"Adhesivos", "ADH",
     {"Silicona neutra", "Cola de contacto", "Adhesivo de montaje", "Espuma de poliuretano", "Masilla",
      "Pegamento instantáneo"},
     {"280 ml", "300 ml", "500 ml", "750 ml", "3 g", "1 kg"}, 1, 18},
    {"Electrodomésticos", "ELD",
     {"Plancha de vapor", "Batidora de mano", "Cafetera", "Tostadora", "Ventilador de pie", "Calefactor"},
     {"2000 W", "600 W", "12 tazas", "2 ranuras", "40 cm", "1500 W"}, 14, 180},
    {"Baño", "BAN",
     {"Mampara de baño", "Toallero", "Espejo de baño", "Grifo de lavabo", "Asiento de inodoro", "Cortina de ducha"},
     {"80x190", "60 cm", "70x90", "cromo", "lacado", "180x200"}, 6, 350},
    {"Iluminación", "ILU",
     {"Lámpara de techo", "Aplique de pared", "Foco empotrable", "Tira LED", "Flexo", "Plafón"},
     {"3 luces", "E14", "GU10", "5 m", "articulado", "40 cm"}, 4, 150},
    {"Climatización", "CLI",
     {"Aire acondicionado split", "Radiador de aceite", "Termo eléctrico", "Bomba de calor", "Deshumidificador",
      "Estufa de leña"},
     {"3000 frigorías", "9 elementos", "80 l", "12 kW", "20 l/día", "8 kW"}, 40, 900},
    {"Limpieza", "LIM",
     {"Fregona", "Cubo con escurridor", "Bayeta de microfibra", "Limpiacristales", "Escoba", "Recogedor"},
     {"algodón", "13 l", "pack 3", "750 ml", "extensible", "con palo"}, 0.9, 25},
    {"Carpintería", "CAR",
     {"Tablero de pino", "Listón de haya", "Moldura", "Tapajuntas", "Cola blanca", "Bisagra cazoleta"},
     {"120x60", "2,4 m", "2,7 m", "70 mm", "1 kg", "35 mm"}, 1, 60},
    {"Automoción", "AUT",
     {"Escobilla limpiaparabrisas", "Anticongelante", "Cargador de batería", "Bombilla H7", "Cadena de nieve",
      "Gato hidráulico"},
     {"55 cm", "5 l", "12 V", "55 W", "talla 9", "2 t"}, 3, 120},
    {"Mascotas", "MAS",
     {"Pienso para perro", "Arena para gatos", "Correa extensible", "Comedero", "Jaula", "Cama acolchada"},
     {"15 kg", "10 l", "5 m", "inox", "mediana", "60 cm"}, 2, 80},
    {"Informática", "INF",
     {"Ratón inalámbrico", "Teclado español con ñ", "Memoria USB", "Disco duro externo", "Cable HDMI",
      "Alfombrilla"},
     {"USB", "QWERTY", "64 GB", "2 TB", "2 m", "XL"}, 4, 140},
    {"Telefonía", "TEL",
     {"Teléfono inalámbrico", "Funda de móvil", "Cargador rápido", "Auriculares", "Batería externa",
      "Protector de pantalla"},
     {"dúo", "silicona", "30 W", "Bluetooth", "10000 mAh", "cristal"}, 3, 90},
    {"Camping", "CAM",
     {"Tienda de campaña", "Saco de dormir", "Linterna frontal", "Nevera portátil", "Hornillo de gas",
      "Silla plegable"},
     {"3 plazas", "-5 ºC", "300 lm", "24 l", "monofuego", "aluminio"}, 5, 200},
    {"Decoración", "DEC",
     {"Cuadro", "Jarrón de cerámica", "Vela aromática", "Marco de fotos", "Cojín", "Alfombra"},
     {"50x70", "30 cm", "vainilla", "13x18", "45x45", "160x230"}, 2, 150},
    {"Textil hogar", "TEX",
     {"Sábana bajera", "Edredón nórdico", "Toalla de baño", "Mantel", "Almohada", "Manta"},
     {"135 cm", "150 cm", "70x140", "150x250", "90 cm", "220x240"}, 5, 120},
    {"Riego", "RIE",
     {"Programador de riego", "Gotero", "Tubería de polietileno", "Electroválvula", "Microaspersor",
      "Filtro de anillas"},
     {"4 zonas", "4 l/h", "16 mm", "1\"", "360º", "3/4\""}, 0.3, 110},
    {"Seguridad", "SEG",
     {"Extintor de polvo", "Detector de humo", "Cámara IP", "Caja fuerte", "Mirilla digital", "Alarma inalámbrica"},
     {"6 kg", "10 años", "1080p", "electrónica", "2,8\"", "8 zonas"}, 9, 300},
    {"Juguetería", "JUG",
     {"Muñeca", "Pelota de fútbol", "Puzle", "Coche teledirigido", "Cabaña de juguete", "Juego de mesa"},
     {"30 cm", "talla 5", "1000 piezas", "1:16", "madera", "familiar"}, 3, 70},
}};

// Two of the eight entries are empty, so about a quarter of the articles carry no finish in their
// name.
const std::array<const char*, 8> kAcabados = {"", "", "zincado", "inox", "blanco", "negro", "cromado", "profesional"};
// Articles draw their brand from this list and llenaNombres writes the same list to the Marca
// table, so a brand used by an article is found there.
const std::array<const char*, 40> kMarcas = {
    "Ferrotec",  "Iberherr",   "Tecnoluz",  "Aquaflex",   "Bricomás",  "Hispacolor", "Verdeval",   "Cocinex",
    "Segurcierre", "Fijatodo", "Peñalara",  "Cañaveral",  "Montesol",  "Luzmar",     "Riofrío",    "Astur",
    "Navatool",  "Castellana", "Galaica",   "Mediterránea", "Olivar",  "Nevada",     "Albaicín",   "Guadiana",
    "Moncayo",   "Tajo",       "Duero",     "Ebrotec",    "Cierzo",    "Levantina",  "Solana",     "Brezo",
    "Alcántara", "Jaén Hogar", "Orballo",   "Txoko",      "Añil",      "Campiña",    "Marisma",    "Ribera"};
// Articles name their supplier from this list, and proveedor() gives these names to suppliers 1 to
// 8. The two sides match by name, not by code.
const std::array<const char*, 8> kProveedores = {
    "Suministros Industriales del Norte S.L.", "Distribuciones Levante S.A.", "Ferretería Mayorista Castilla S.L.",
    "Comercial Eléctrica Andaluza S.L.",       "Almacenes Gallegos S.A.",     "Hidrosur Distribución S.L.",
    "Importaciones Ebro S.L.",                 "Grupo Cantábrico de Bricolaje S.A."};

const std::array<const char*, 24> kNombres = {
    "Antonio", "Manuel", "José",   "Francisco", "David",   "Javier", "Carmen", "María",
    "Ana",     "Isabel", "Laura",  "Lucía",     "Pedro",   "Jorge",  "Pilar",  "Rosa",
    "Alberto", "Elena",  "Raquel", "Sergio",    "Cristina", "Pablo", "Marta",  "Iñaki"};
const std::array<const char*, 24> kApellidos = {
    "García", "Fernández", "González", "Rodríguez", "López",  "Martínez", "Sánchez", "Pérez",
    "Gómez",  "Martín",    "Jiménez",  "Ruiz",      "Hernández", "Díaz", "Moreno",  "Muñoz",
    "Álvarez", "Romero",   "Alonso",   "Gutiérrez", "Navarro", "Torres", "Domínguez", "Peña"};
const std::array<const char*, 6> kEmpresas = {"Talleres", "Construcciones", "Reformas", "Instalaciones",
                                              "Fincas", "Carpintería"};
const std::array<const char*, 8> kRamos = {"Distribuciones", "Suministros", "Comercial", "Almacenes",
                                           "Importaciones", "Mayorista", "Representaciones", "Grupo"};
const std::array<const char*, 4> kFormas = {"S.L.", "S.A.", "e Hijos S.L.", "Hermanos S.L."};
const std::array<const char*, 10> kCalles = {
    "Calle Mayor",          "Avenida de la Constitución", "Calle Real", "Plaza de España", "Calle del Carmen",
    "Paseo de la Estación", "Calle San Roque",            "Avenida de Andalucía", "Calle Nueva",
    "Ronda de Poniente"};

// A client or supplier takes name, province and postal code from one entry, so the three agree
// with each other.
struct Poblacion {
    const char* nombre;
    const char* provincia;
    int cp;  // first postal code of the town
};
const std::array<Poblacion, 12> kPoblaciones = {{{"Madrid", "Madrid", 28001},
                                                 {"Alcalá de Henares", "Madrid", 28801},
                                                 {"Sevilla", "Sevilla", 41001},
                                                 {"Dos Hermanas", "Sevilla", 41700},
                                                 {"Valencia", "Valencia", 46001},
                                                 {"Zaragoza", "Zaragoza", 50001},
                                                 {"León", "León", 24001},
                                                 {"Logroño", "La Rioja", 26001},
                                                 {"Cáceres", "Cáceres", 10001},
                                                 {"A Coruña", "A Coruña", 15001},
                                                 {"Murcia", "Murcia", 30001},
                                                 {"Valladolid", "Valladolid", 47001}}};

// Rounds to two decimals, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double centimos(double euros) {
    return std::round(euros * 100.0) / 100.0;
}

// The tables above are plain char literals with accents and ñ, so they must be read as UTF-8 to
// reach the database unbroken.
QString u8(const char* texto) {
    return QString::fromUtf8(texto);
}

// The EAN-13 check digit of 12 digits.
QChar digitoControl(const QString& doce) {
    // Weights alternate 1, 3, 1, 3 from the left. For article 1 the twelve digits are
    // 842654435761: the even positions add up to 30 and the odd ones to 25, so the sum is 30 + 75
    // = 105 and the check digit is 5. The input must hold at least twelve characters, all of them
    // digits.
    int suma = 0;
    for (int i = 0; i < 12; ++i)
        suma += (doce.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return QChar(u'0' + (10 - suma % 10) % 10);
}

// Always returns false, so a caller can report and leave in one expression, as in "ins.vacia() ||
// falla(...)". A null error pointer is accepted and the text is then dropped.
bool falla(QString* error, const QString& texto) {
    if (error)
        *error = texto;
    return false;
}

// Rows of one table written many to a statement: one prepare per batch
// instead of one per row. Values bound, never written into the SQL.
class Insercion {
public:
    // Prepares the fixed head of the statement and the marks of one row, so that a batch only has
    // to repeat the row. The list of columns must not be empty, since the batch size is divided by
    // its length, and the base must outlive this object, which keeps a reference. With the 19
    // columns of Arts a batch is 900 / 19 = 47 rows, or 893 parameters.
    Insercion(db::Base& base, const QString& tabla, const QStringList& columnas)
        : m_base(base), m_columnas(int(columnas.size())) {
        QStringList nombres;
        for (const QString& c : columnas)
            nombres << db::comillas(c);
        m_cabeza = QStringLiteral("INSERT INTO ") + db::comillas(tabla) + QStringLiteral(" (") +
                   nombres.join(u',') + QStringLiteral(") VALUES ");
        QStringList marcas(m_columnas, QStringLiteral("?"));
        m_fila = u'(' + marcas.join(u',') + u')';
        // Well inside SQLite's smallest limit of bound parameters (999).
        m_porLote = std::max(1, 900 / m_columnas);
    }
    // The row must give one value per column, in the order passed to the constructor, because the
    // values are bound by position. True means the row was queued, or that the batch it completed
    // was written. A caller must finish with vacia(), since nothing else writes the last,
    // incomplete batch.
    bool anade(const db::Parametros& fila) {
        m_valores += fila;
        return ++m_filas < m_porLote || vacia();
    }
    // Writes what is pending; false when a statement failed.
    bool vacia() {
        // Nothing pending is a success without a statement. It happens when the table gets no rows
        // or their number is an exact multiple of the batch size.
        if (m_filas == 0)
            return true;
        // Built for the rows actually pending, so the shorter last batch gets a statement of its
        // own length.
        QStringList filas(m_filas, m_fila);
        const bool ok = m_base.ejecuta(m_cabeza + filas.join(u','), m_valores);
        // The batch is forgotten even when the statement failed. It is not tried again, so the
        // caller has to act on the false result.
        m_valores.clear();
        m_filas = 0;
        return ok;
    }

private:
    db::Base& m_base;
    int m_columnas;
    int m_porLote;
    QString m_cabeza;
    QString m_fila;
    db::Parametros m_valores;
    // Rows waiting in m_valores, which holds m_filas * m_columnas values laid end to end.
    int m_filas = 0;
};

}  // namespace

// Gives the same article for the same i, which is what lets invoices and purchases quote articles
// without reading the database. The fill functions number from 1. The index fixes the family, the
// code, the barcode and the VAT rate, while the other choices are drawn.
Articulo articulo(int i) {
    Azar azar(kArticulo, quint64(i));
    const Familia& f = kFamilias[std::size_t(i) % kFamilias.size()];
    Articulo a;
    a.cint = i;
    // The prefix follows the family: article 1 is FON-000001 and article 25 is TOR-000025. Indexes
    // above 999999 get longer codes and are not cut.
    a.codigo = u8(f.prefijo) + u'-' + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
    // Times an odd number not divisible by 5: one-to-one below 10^10, so
    // every article has its own barcode and their order is not the index's.
    const quint64 serie = (quint64(i) * 2654435761ULL) % 10000000000ULL;
    // Two fixed digits and ten of the serial number make the twelve that digitoControl needs. The
    // zero padding keeps that length: article 4 gives 10617743044, reduced to 617743044 and
    // written as 0617743044.
    const QString doce = QStringLiteral("84") + QStringLiteral("%1").arg(serie, 10, 10, QLatin1Char('0'));
    a.barras = doce + digitoControl(doce);
    a.marca = u8(azar.uno(kMarcas));
    a.familia = u8(f.nombre);
    a.proveedor = u8(azar.uno(kProveedores));
    // Each product with its own size, so that a concept reads as one thing.
    const std::size_t producto = azar.siguiente() % f.productos.size();
    QString concepto = u8(f.productos[producto]) + u' ' + u8(f.medidas[producto]);
    if (const QString acabado = u8(azar.uno(kAcabados)); !acabado.isEmpty())
        concepto += u' ' + acabado;
    a.concepto = concepto + u' ' + a.marca;
    // The price range is cut into a thousand steps. For Fontanería, from 1.5 to 120, a step is
    // 0.1185, and a draw of 500 gives 1.5 + 59.25 = 60.75.
    const double paso = (f.precioMax - f.precioMin) / 1000.0;
    a.precio = centimos(f.precioMin + paso * azar.entre(0, 1000));
    // The cost is 55 to 75 % of the sale price, taken after the price is rounded, so purchases
    // come out cheaper than sales.
    a.coste = centimos(a.precio * azar.entre(55, 75) / 100.0);
    // Some household goods at the reduced rate.
    a.iva = f.prefijo == kFamilias[6].prefijo && i % 7 == 0 ? 10 : 21;
    // Stock runs up to 250 but the minimum only up to 10, so about 2 % of the articles fall below
    // their minimum. That share sets the size of the below-minimum list and of the automatic
    // order.
    a.existencias = azar.entre(0, 250);
    a.minimas = azar.entre(0, 10);
    return a;
}

// Gives the same client for the same i, so an invoice can carry a client's details without a
// query. Names can repeat between clients; the code and the e-mail contain the index and do not.
Cliente cliente(int i) {
    Azar azar(kCliente, quint64(i));
    Cliente c;
    // Five digits at least: client 7 is C00007, and client 100000 simply gets six.
    c.codigo = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    const QString apellido1 = u8(azar.uno(kApellidos));
    const QString apellido2 = u8(azar.uno(kApellidos));
    // About 15 % of the clients are companies. The two branches below use different numbers of
    // draws, which does not disturb other clients because each has its own generator.
    const bool empresa = azar.entre(1, 100) <= 15;
    if (empresa) {
        c.nombre = u8(azar.uno(kEmpresas)) + u' ' + apellido1 + u' ' + u8(azar.uno(kFormas));
        const QString letras = QStringLiteral("ABJ");
        c.dni = letras.at(int(azar.siguiente() % 3)) + QStringLiteral("%1").arg(azar.entre(10000000, 99999999));
    } else {
        c.nombre = apellido1 + u' ' + apellido2 + QStringLiteral(", ") + u8(azar.uno(kNombres));
        const int numero = azar.entre(10000000, 99999999);
        // The letter of a DNI is picked by the remainder of its number divided by 23: 12345678 %
        // 23 is 14, which gives Z. The string must keep its 23 letters in this order.
        c.dni = QString::number(numero) + QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE").at(numero % 23);
    }
    const Poblacion& p = azar.uno(kPoblaciones);
    c.calle = u8(azar.uno(kCalles)) + QStringLiteral(", ") + QString::number(azar.entre(1, 180));
    c.poblacion = u8(p.nombre);
    c.provincia = u8(p.provincia);
    // Adds up to 40 to the town's first code, so Madrid gives 28001 to 28041.
    c.cpostal = QStringLiteral("%1").arg(p.cp + azar.entre(0, 40), 5, 10, QLatin1Char('0'));
    c.telefono = QString::number(azar.entre(910000000, 989999999));
    c.movil = QString::number(azar.entre(600000000, 699999999));
    c.email = empresa ? QStringLiteral("info@cliente%1.es").arg(i) : QStringLiteral("cliente%1@correo.es").arg(i);
    // One client in ten has a 5 % discount.
    c.dto = azar.entre(1, 10) == 1 ? 5 : 0;
    return c;
}

// Gives the same supplier for the same i, which must start at 1: the first names are read at
// position i - 1.
Proveedor proveedor(int i) {
    Azar azar(kProveedor, quint64(i));
    Proveedor p;
    p.codigo = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
    // The first eight take the names the articles refer to. Later ones are put together from lists
    // that could repeat, so the index in brackets keeps them apart: supplier 9 ends in "(9)".
    p.nombre = i <= int(kProveedores.size())
                   ? u8(kProveedores[std::size_t(i - 1)])
                   : u8(azar.uno(kRamos)) + u' ' + u8(azar.uno(kApellidos)) + u' ' + u8(azar.uno(kFormas)) +
                         QStringLiteral(" (%1)").arg(i);
    const QString letras = QStringLiteral("AB");
    p.cif = letras.at(int(azar.siguiente() % 2)) + QStringLiteral("%1").arg(azar.entre(10000000, 99999999));
    p.contacto = u8(azar.uno(kNombres)) + u' ' + u8(azar.uno(kApellidos));
    const Poblacion& pob = azar.uno(kPoblaciones);
    p.calle = QStringLiteral("Polígono Industrial, nave ") + QString::number(azar.entre(1, 90));
    p.poblacion = u8(pob.nombre);
    p.provincia = u8(pob.provincia);
    p.cpostal = QStringLiteral("%1").arg(pob.cp + azar.entre(0, 40), 5, 10, QLatin1Char('0'));
    p.telefono = QString::number(azar.entre(910000000, 989999999));
    p.movil = QString::number(azar.entre(600000000, 699999999));
    p.email = QStringLiteral("pedidos@proveedor%1.es").arg(i);
    return p;
}

// Changes the folder for the whole process, because the state is shared. It must run before
// anything that asks Basico for a data path. The path is made absolute so that it does not depend
// on a later change of working directory.
void usaCarpeta(const QString& carpeta) {
    confGralEstado().reinicia();
    confGralEstado().fijaCarpetaPrograma(QDir(carpeta).absolutePath());
}

// Works on the folder set by usaCarpeta and takes none itself. Steps whose file already exists are
// skipped, so calling it again with a larger anos adds the missing years and leaves the present
// ones alone.
bool preparaCarpeta(int anos, QString* error) {
    const QDir datos(Basico::carpetaDatos());
    if (!datos.exists() && !QDir().mkpath(datos.path()))
        return falla(error, QStringLiteral("No se pudo crear la carpeta ") + datos.path());
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb"))) {
        // What the installation puts beside the program.
#ifdef OSTREVANE_SOURCE_DIR
        const QDir share(QStringLiteral(OSTREVANE_SOURCE_DIR "/share"));
        // Files already in the data folder win over the shipped ones. The block is compiled only
        // when the build defines the source directory.
        for (const QString& f : share.entryList(QDir::Files))
            if (!Basico::existeEnDatos(f))
                QFile::copy(share.filePath(f), datos.filePath(f));
#endif
        // The program's first start: master file, login upgrade, the main
        // window's check; the set-up dialogs count as done.
        if (!Basico::aseguraVentas())
            return falla(error, QStringLiteral("No se pudo crear Ventas.mdb"));
        esquema::Actualiza();
        Basico::Comprueba_Bases([] { return frmConfGral::Devuelve_Inicio_Numeracion(); });
        if (!Basico::existeEnDatos(arranque::kMarcaPrimerArranque) && !arranque::Marca_Primer_Arranque())
            return falla(error, QStringLiteral("No se pudo escribir ") + arranque::kMarcaPrimerArranque);
        // The tax dialog accepted as it comes: without any taxes the next
        // start would ask for them again.
        if (!Basico::existeEnDatos(Basico::kFicheroImpuestos) && !impuestos::AjustesImpuestos::propuesta().guarda())
            return falla(error, QStringLiteral("No se pudo escribir ") + Basico::kFicheroImpuestos);
    }
    // The first run's tax dialog accepted as it offers itself: a shop with
    // VAT at 21 %, in force from here on.
    if (!ficheros::existe(Basico::Ruta_Fichero(Basico::kFicheroImpuestos)) &&
        !impuestos::AjustesImpuestos::propuesta().guarda())
        return falla(error, QStringLiteral("No se pudo escribir ") + Basico::kFicheroImpuestos);
    // Read after the file is known to exist, so the taxes in memory are those on disk, including
    // the ones just saved.
    Basico::Lee_Impuestos();
    const int ano = Basico::anoActual();
    // Counts back from the current year, which is included: 10 years in 2026 are 2017 to 2026, and
    // 1 is the current year alone.
    for (int a = ano - anos + 1; a <= ano; ++a) {
        QString fallo;
        if (!Basico::existeEnDatos(Basico::nombreBaseAno(a)) &&
            !Basico::Crea_Base_Ano(a, &fallo))
            return falla(error, Basico::nombreBaseAno(a) + QStringLiteral(": ") + fallo);
    }
    return true;
}

// Writes articles 1 to n through one Insercion and opens no transaction of its own;
// carpetaConArticulos wraps it in one. The column list and the values passed to anade must be
// changed together, since only their position links them.
bool llenaArticulos(db::Base& ventas, int n, QString* error) {
    Insercion ins(ventas, QStringLiteral("Arts"),
                  {"CInt", "CBarras", "Referencia", "Concepto", "Marca", "Familia", "Proveedor", "Existencias",
                   "e_minimas", "PVPMon1", "PVPMon2", "PUCMon1", "PUCMon2", "PUCMon1Iva", "PUCMon2Iva", "iva",
                   "calmacen", "PVPTickets1", "PVPTickets2"});
    // The till price the login gives an article without one: the sale
    // price with the taxes in force (orvi.ini).
    const maestros::ReglaPrecioTicket regla =
        maestros::reglaPrecioTicketVigente().value_or(maestros::ReglaPrecioTicket{21, 0, 2});
    for (int i = 1; i <= n; ++i) {
        const Articulo a = articulo(i);
        const double costeIva = centimos(a.coste * (1 + a.iva / 100));
        const double ticket = maestros::precioTicket(a.precio, regla);
        if (!ins.anade({a.cint, a.barras, a.codigo, a.concepto, a.marca, a.familia, a.proveedor, a.existencias,
                        a.minimas, a.precio, a.precio, a.coste, a.coste, costeIva, costeIva, a.iva, true, ticket,
                        ticket}))
            return falla(error, QStringLiteral("Arts: ") + ventas.ultimoError());
    }
    // Writes the last incomplete batch. Without this call up to 46 articles would be missing and
    // no error shown.
    return ins.vacia() || falla(error, QStringLiteral("Arts: ") + ventas.ultimoError());
}

// Fills each of the two name tables only if it has no rows, so names already entered stay and a
// second call adds nothing. The table name is joined into the SQL because a name cannot be bound
// as a parameter; both names are constants here.
bool llenaNombres(db::Base& ventas, QString* error) {
    for (const auto& [tabla, nombres] : {std::pair{QStringLiteral("Marca"), marcas()}, std::pair{QStringLiteral("Familia"), familias()}}) {
        if (ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toLongLong() > 0)
            continue;
        for (const QString& n : nombres)
            if (!ventas.ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (nombre) VALUES (?)"), {n}))
                return falla(error, tabla + QStringLiteral(": ") + ventas.ultimoError());
    }
    return true;
}

QStringList marcas() {
    QStringList r;
    for (const char* m : kMarcas)
        r.append(u8(m));
    return r;
}

QStringList familias() {
    QStringList r;
    for (const Familia& f : kFamilias)
        r.append(u8(f.nombre));
    return r;
}

// Starts at C00001 on every call and does not look at the rows already there. A caller that wants
// exactly n clients empties the table first, as the labels bench does inside its transaction.
bool llenaClientes(db::Base& ventas, int n, QString* error) {
    Insercion ins(ventas, QStringLiteral("Clientes"),
                  {"Codigo", "Nombre", "Dni", "Calle", "CPostal", QString::fromUtf8("Población"), "Provincia",
                   "Tfno1", "Movil", "EMail", "Dto"});
    for (int i = 1; i <= n; ++i) {
        const Cliente c = cliente(i);
        if (!ins.anade({c.codigo, c.nombre, c.dni, c.calle, c.cpostal, c.poblacion, c.provincia, c.telefono, c.movil,
                        c.email, c.dto}))
            return falla(error, QStringLiteral("Clientes: ") + ventas.ultimoError());
    }
    return ins.vacia() || falla(error, QStringLiteral("Clientes: ") + ventas.ultimoError());
}

// With n below 8, some articles name a supplier that has no row here.
bool llenaProveedores(db::Base& ventas, int n, QString* error) {
    Insercion ins(ventas, QStringLiteral("Proveedores"),
                  {"Codigo", "Proveedor", "Cif", "PContacto", "Calle", "Cpostal", QString::fromUtf8("Población"),
                   "Provincia", "Tfno1", "Movil", "EMail"});
    for (int i = 1; i <= n; ++i) {
        const Proveedor p = proveedor(i);
        if (!ins.anade({p.codigo, p.nombre, p.cif, p.contacto, p.calle, p.cpostal, p.poblacion, p.provincia,
                        p.telefono, p.movil, p.email}))
            return falla(error, QStringLiteral("Proveedores: ") + ventas.ultimoError());
    }
    return ins.vacia() || falla(error, QStringLiteral("Proveedores: ") + ventas.ultimoError());
}

namespace {

// A document of the year with the fields every generated one shares: blank
// series, the date of its place among the year's `n`, 21 %, no stock moved.
documentos::Documento documentoDelAno(documentos::Tipo tipo, int ano, int numero, int n, const QDate& hasta) {
    documentos::Documento d;
    d.tipo = tipo;
    d.Corrector = 0;
    d.serie = QString("");
    d.numero = numero;
    d.ano = ano;
    const QDate desde(ano, 1, 1);
    // A hasta before 1 January of the year would give a negative span; it is taken as zero, so
    // every document falls on 1 January. A hasta after the year's end would push dates into the
    // next one.
    const qint64 dias = std::max<qint64>(0, desde.daysTo(hasta));
    // Spreads the numbers evenly, so a higher number never has an earlier date. With n = 1000 and
    // hasta 31/12/2025 the span is 364 days, and number 501 falls 364 * 500 / 1000 = 182 days
    // after 1 January, on 02/07/2025. Multiplying before dividing keeps the fraction, and the
    // 64-bit span leaves room for the product.
    d.fecha = desde.addDays(dias * (numero - 1) / std::max(1, n)).toString(QStringLiteral("dd/MM/yyyy"));
    d.porcIva = 21;
    return d;
}

// A line of `unidades` of article `a` at `precio`, priced as the grid shows it.
documentos::LineaArticulo linea(const Articulo& a, int unidades, double precio) {
    // Amounts travel as text with a point and two decimals whatever the locale, because
    // QString::number ignores it. The last field is the one factura() fills from its conAlmacen
    // argument.
    const QString precioTexto = QString::number(precio, 'f', 2);
    const QString total = QString::number(centimos(precio * unidades), 'f', 2);
    return {a.barras, a.concepto, QString::number(unidades), precioTexto, QString(), total, QString(), true};
}

// Must run after the lines, the labour and the percentages are set, since the totals are worked
// out from them. Changing any of these later calls for another run.
void totaliza(documentos::Documento& d) {
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion,
                                            Basico::Moneda_Trabajo);
}

}  // namespace

// Every tenth document carries the surcharge: numbers 10, 20, 30 and so on.
double recargo(int numero) { return numero % 10 == 0 ? kRecargo : 0; }

QString numeroSerie(int ano, int numero, int linea) {
    // Every 25th invoice's first line sells an appliance with its serial number.
    if (linea != 0 || numero % 25 != 0)
        return QString();
    // Year and number make it unique within one series: invoice 50 of 2025 gives SN2025-000050.
    return QStringLiteral("SN%1-%2").arg(ano).arg(numero, 6, 10, QLatin1Char('0'));
}

namespace {

// Builds a sale for both invoice series; tipo selects the seed, so the two do not repeat each
// other. clientes and articulos should be the counts written to the tables, otherwise the invoice
// names clients or articles that are not there.
documentos::Documento venta(Tipo tipo, int ano, int numero, int n, const QDate& hasta, int clientes, int articulos) {
    // Year and number share one index: 2025 and 17 give 2025000017. Numbers must stay below a
    // million, or they would run into the next year's.
    Azar azar(tipo, quint64(ano) * 1000000ULL + quint64(numero));
    documentos::Documento d = documentoDelAno(documentos::Tipo::Fact, ano, numero, n, hasta);
    // The lower limit of 1 keeps the range from being empty; with a count of 0, entre would divide
    // by zero.
    const Cliente c = cliente(azar.entre(1, std::max(1, clientes)));
    d.tercero = {c.nombre, c.dni, c.calle, c.telefono, QString(), c.movil, c.poblacion, c.provincia, c.cpostal};
    d.clienteAplicado = c.nombre;
    // Cash is paid at once ("1Efectivo"); a card payment is still pending
    // ("0Tarjeta").
    d.formaPago = azar.entre(1, 4) == 1 ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo");
    // Follows from the payment method so that the two cannot disagree.
    d.cobrado = d.formaPago == QLatin1String("Efectivo");
    const int numLineas = azar.entre(2, 4);
    for (int l = 0; l < numLineas; ++l) {
        // The same article may come up twice in one invoice and then has two lines.
        const Articulo a = articulo(azar.entre(1, std::max(1, articulos)));
        d.lineas.append(linea(a, azar.entre(1, 6), a.precio));
        // The serial number does not include the series, so giving it to series B as well would
        // repeat the numbers of the first.
        if (tipo == kFactura)
            d.lineas.back().serie = numeroSerie(ano, numero, l);
    }
    d.porcRecargo = recargo(numero);
    totaliza(d);
    return d;
}

}  // namespace

// Accepts any index from 0 and wraps round, so i = 0 and i = kTecnicos both give "Técnico 1".
QString tecnico(int i) { return QStringLiteral("Técnico %1").arg(i % kTecnicos + 1); }

documentos::Documento facturaDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos) {
    return venta(kFactura, ano, numero, n, hasta, clientes, articulos);
}

// The series is set after the totals, which do not depend on it.
documentos::Documento facturaBDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos) {
    documentos::Documento d = venta(kFacturaB, ano, numero, n, hasta, clientes, articulos);
    d.serie = kSerieB;
    return d;
}

// Takes the invoice of the same year and number as its base, so repair k has the client, date and
// articles of invoice k. The repair data comes from a second generator, so a draw added here
// leaves those lines as they were.
documentos::Documento reparacionDelAno(int ano, int numero, int n, const QDate& hasta, int clientes, int articulos) {
    Azar azar(kReparacion, quint64(ano) * 1000000ULL + quint64(numero));
    documentos::Documento d = facturaDelAno(ano, numero, n, hasta, clientes, articulos);
    d.tipo = documentos::Tipo::Reps;
    const QString quien = tecnico(azar.entre(0, kTecnicos - 1));
    documentos::DatosReparacion& r = d.reparacion;
    r.Tecnico = quien;
    // Position 9 of the families holds the appliances, and 0 to 5 covers its six products.
    r.Tipo = u8(kFamilias[9].productos[std::size_t(azar.entre(0, 5))]);
    r.marca = u8(azar.uno(kMarcas));
    r.Modelo = QStringLiteral("M-%1").arg(azar.entre(1, 500));
    r.NSerie = QStringLiteral("S%1-%2").arg(ano).arg(numero, 6, 10, QLatin1Char('0'));
    r.Descripcion = QStringLiteral("No enciende");
    r.Reparacion = QStringLiteral("Cambio de placa");
    const double precioHora = 30;
    // The number of entries is drawn once, in the loop's first part. The first is always labour
    // and the second, when there is one, is travel.
    for (int o = 0, obras = azar.entre(1, 2); o < obras; ++o) {
        Basico::Linea_Obra obra;
        obra.Nombre = o == 0 ? QStringLiteral("Mano de obra") : QStringLiteral("Desplazamiento");
        obra.Tecnico = quien;
        // Half an hour to four hours, in steps of a half: a draw of 5 gives 2.5 hours and a total
        // of 75 at 30 an hour.
        obra.Horas = 0.5 * azar.entre(1, 8);
        obra.Precio = precioHora;
        obra.Total = centimos(obra.Horas * precioHora);
        d.manoObra.append(obra);
    }
    // Replaces the totals that came with the invoice, which were worked out before there was any
    // labour.
    totaliza(d);
    return d;
}

// The purchase side of venta(): a supplier in place of the client, 3 to 12 lines, larger
// quantities, and articles at cost price instead of sale price.
documentos::Documento compraDelAno(int ano, int numero, int n, const QDate& hasta, int proveedores, int articulos) {
    Azar azar(kCompra, quint64(ano) * 1000000ULL + quint64(numero));
    documentos::Documento d = documentoDelAno(documentos::Tipo::Compras, ano, numero, n, hasta);
    const Proveedor p = proveedor(azar.entre(1, std::max(1, proveedores)));
    d.tercero = {p.nombre, p.cif, p.calle, p.telefono, QString(), p.movil, p.poblacion, p.provincia, p.cpostal};
    d.clienteAplicado = p.nombre;
    // The supplier's own invoice number, drawn at random, so two purchases may carry the same one.
    // The document's own number stays sequential.
    d.codigoProveedor = QStringLiteral("F%1-%2").arg(ano).arg(azar.entre(1, 99999), 5, 10, QLatin1Char('0'));
    d.formaPago = QStringLiteral("Transferencia");
    const int numLineas = azar.entre(3, 12);
    for (int l = 0; l < numLineas; ++l) {
        const Articulo a = articulo(azar.entre(1, std::max(1, articulos)));
        d.lineas.append(linea(a, azar.entre(2, 24), a.coste));
    }
    d.porcRecargo = recargo(numero);
    totaliza(d);
    return d;
}

// Asks the callback for documents 1 to n and writes each before asking for the next, so just one
// is held in memory. The callback receives only the number and must already know the year and the
// counts. It stops at the first failure and opens no transaction, so undoing the rows already
// written is up to the caller.
bool llenaDocumentos(db::Base& ano, int n, const std::function<documentos::Documento(int)>& documento,
                     QString* error) {
    for (int numero = 1; numero <= n; ++numero) {
        const documentos::Documento d = documento(numero);
        if (!almacen::escribeFilas(ano, QString(), d, numero))
            return falla(error, documentos::titulo(d.tipo) + QStringLiteral(" de ") + QString::number(d.ano) +
                                    QStringLiteral(": ") + ano.ultimoError());
    }
    return true;
}

// error must point to a string here, since it is written directly and not through falla.
bool carpetaConArticulos(const QString& carpeta, int n, QString* error) {
    usaCarpeta(carpeta);
    // A folder that already has Ventas.mdb is taken as prepared and gets no new year file.
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb")) && !preparaCarpeta(1, error))
        return false;
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta()) {
        *error = ventas.ultimoError();
        return false;
    }
    db::Transaccion tr(ventas);
    // n counts only when the table is empty: a folder that has articles keeps them, whatever their
    // number. The labels bench passes 1 because it needs clients, not articles.
    const bool sinArticulos = ventas.consultaValor(QStringLiteral("SELECT COUNT(*) FROM Arts")).toLongLong() == 0;
    // Leaving here skips the commit below, which covers the articles and the name tables together.
    if ((sinArticulos && !llenaArticulos(ventas, n, error)) || !llenaNombres(ventas, error))
        return false;
    if (!tr.commit()) {
        *error = ventas.ultimoError();
        return false;
    }
    return true;
}

// An invoice with no random choices beyond the generated client and articles, dated today. lineas
// sets its exact length, and articulos must be above zero because it is used as a divisor.
documentos::Documento factura(int cliente, int desde, int lineas, int articulos, bool conAlmacen) {
    documentos::Documento d;
    d.tipo = documentos::Tipo::Fact;
    d.Corrector = 1;
    d.serie = QString("");
    d.numero = 1;
    d.fecha = Basico::hoy().toString(QStringLiteral("dd/MM/yyyy"));
    // Needs the namespace because the parameter of the same name hides the function.
    const Cliente c = generador::cliente(cliente);
    d.tercero = {c.nombre, c.dni, c.calle, c.telefono, QString(), QString(), c.poblacion, c.provincia, c.cpostal};
    d.clienteAplicado = c.nombre;
    d.porcIva = 21;
    for (int k = 0; k < lineas; ++k) {
        // Takes consecutive articles and goes back to the first after the last: with desde = 9 and
        // articulos = 10 the lines hold articles 10, 1, 2 and so on. Lines repeat an article only
        // when there are more lines than articles.
        const Articulo a = articulo(1 + (desde + k) % articulos);
        // Quantities run 1, 2, 3 and start again, so the line totals differ without a generator.
        const int unidades = 1 + k % 3;
        d.lineas.append({a.barras, a.concepto, QString::number(unidades), QString::number(a.precio, 'f', 2), QString(),
                         QString::number(a.precio * unidades, 'f', 2), QString(), conAlmacen});
    }
    // Without surcharge or retention, and with a fixed currency where totaliza uses the working
    // one, so the totals do not depend on that setting.
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, 0, 0, QStringLiteral("1"));
    return d;
}

}  // namespace generador
