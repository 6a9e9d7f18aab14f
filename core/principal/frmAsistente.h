#pragma once
// The start-up assistant "Asistente": the everyday tasks on one screen. A
// new or found document of the kind chosen for the client or supplier typed,
// money movements and the till closing, the master files, the calculator
// and the text editor. A child window of the main window, not modal; what
// it shows follows the user's permissions (MDIPrinc::tienePermiso) and the
// document kinds in use. The logic lives in asistente.h. Esc closes it.

#include "platform/ui/teclas.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QAbstractButton;
class QToolButton;

class frmAsistente : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmAsistente(QWidget* padre = nullptr);

    // Shows the assistant; with boFuerza false only when Asistente.ini asks
    // for it at start-up (the first activation of the main window), with
    // true always (the menu entry, the button, the ribbon).
    static void Entrar(bool boFuerza);
    static bool Muestra_Al_Inicio();
    static QString Devuelve_Nombre_Interno(const QString& Documento);

    // The chosen client or supplier of a locator, into the client box.
    void Fija_Cliente(const QString& nombre);

    // The buttons.
    void Crear();
    void Localizar();
    // The client box for the kind of the list's text. Its list of names is
    // read when the box is first looked at (its focus, a click on it, or
    // cmbClientes()), not for a window nobody has used yet: a shop has
    // 20,000 clients.
    void Rellena_Clientes();
    // Greys each button that has nothing to open (asistente::puedeCrear ...,
    // the menu keys' openers), as the menus grey their entries.
    void Habilita_Botones();

    QComboBox* cmbDocumento() const { return m_documento; }
    QComboBox* cmbClientes() {
        aseguraClientes();
        return m_clientes;
    }
    QLabel* lblCliente() const { return m_lblCliente; }
    QCheckBox* Check1() const { return m_check; }
    QGroupBox* fraDocumento() const { return m_fraDocumento; }
    QGroupBox* fraCaja() const { return m_fraCaja; }
    QGroupBox* fraFicheros() const { return m_fraFicheros; }
    QGroupBox* fraUtilidades() const { return m_fraUtilidades; }
    // A button by its caption ("Crear", "Alta de clientes", ...).
    QAbstractButton* boton(const QString& texto) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A picture button; `bajoIcono` puts the caption, broken in two lines
    // where it has a space, under the icon (the narrow groups).
    QAbstractButton* nuevoBoton(QWidget* padre, const QString& texto, int icono, bool bajoIcono = false);
    // A button that runs the menu command of `clave` (aperturas.h).
    QAbstractButton* botonDeMenu(QWidget* padre, const QString& texto, int icono, const char* clave,
                                 bool bajoIcono = false);
    void Oculta_Por_Permisos();
    void Rellena_Documentos();
    QString tipoElegido() const;
    // Reads the names Rellena_Clientes left pending into the box.
    void aseguraClientes();

    QGroupBox* m_fraDocumento = nullptr;
    QGroupBox* m_fraCaja = nullptr;
    QGroupBox* m_fraFicheros = nullptr;
    QGroupBox* m_fraUtilidades = nullptr;
    QComboBox* m_documento = nullptr;
    QComboBox* m_clientes = nullptr;
    // The list the box still lacks: of suppliers (true) or clients.
    std::optional<bool> m_pendientes;
    QLabel* m_lblCliente = nullptr;
    QToolButton* m_locCliente = nullptr;
    QAbstractButton* m_crear = nullptr;
    QAbstractButton* m_localizar = nullptr;
    QCheckBox* m_check = nullptr;
    QList<QAbstractButton*> m_botones;
};
