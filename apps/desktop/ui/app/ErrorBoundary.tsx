import { Component, type ErrorInfo, type ReactNode } from 'react';

interface Props {
  children: ReactNode;
}

// A screen that fails to draw takes only itself down; the stored data is not touched.
export class ErrorBoundary extends Component<Props, { error: unknown }> {
  state: { error: unknown } = { error: null };

  static getDerivedStateFromError(error: unknown) {
    return { error: error ?? new Error(String(error)) };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('Ekran hatası', error, info.componentStack);
  }

  render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <div role="alert" className="ekran-hatasi">
        <h2>Bu ekran açılamadı</h2>
        <p>Verin güvende; diskteki hâliyle duruyor. Yeniden dene, olmazsa uygulamayı yenile.</p>
        <pre>{error instanceof Error ? error.message : String(error)}</pre>
        <button type="button" onClick={() => this.setState({ error: null })}>
          Yeniden dene
        </button>
        <button type="button" onClick={() => window.location.reload()}>
          Uygulamayı yenile
        </button>
      </div>
    );
  }
}
